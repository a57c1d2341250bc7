#pragma once

#include "platform/base/sole.h"
#include "platform/scene/scenes.h"

#include <array>
#include <map>
#include <optional>

/// Owns the objects and calls their hooks. The rules reach it through `Scenes`.
class Scene : public Sole<Scene> {
public:
    explicit Scene(bool playing) : isPlaying(playing) {}
    ~Scene();

    const bool isPlaying;
    std::map<std::string, SceneDefinition, std::less<>> definitions;
    std::map<std::string, Template, std::less<>> resources;
    /// While it exists, only its tree runs.
    Ref<SceneObject> cover;

    const std::string& Name() const { return _name; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    SceneObject& NewObject(std::string name, SceneObject* parent);
    std::shared_ptr<HeldLoad> RequestLoad(std::string_view name, bool heldBack);

    /// Runs `build`, holding back the creation hooks of what it makes until the outermost one is done.
    void Wire(const std::function<void()>& build);

    // The steps of a frame.
    void RunPendingLoad();
    void RunFirstFrames();
    void Run(Phase phase);
    void BuryDestroyed();

private:
    friend class Behaviour;
    friend class SceneObject;

    struct PendingLoad {
        const SceneDefinition* definition;
        std::shared_ptr<HeldLoad> handle;
    };

    std::vector<Behaviour*> Collect(const std::function<void()>& build);
    void Admit(Behaviour& behaviour);
    void Create(Behaviour& behaviour);
    void RefreshRunning(Behaviour& behaviour);
    void Enlist(Behaviour& behaviour, unsigned phases);
    bool MayRun(const Behaviour& behaviour) const;
    void LayOutEverything(const std::vector<Behaviour*>& behaviours);

    void Unload(bool persistentToo);
    void End(const std::vector<SceneObject*>& trees);
    void SayFarewell(SceneObject& object);
    void Expire(SceneObject& object);
    void Depart(Behaviour& behaviour);

    std::string _name;
    std::optional<PendingLoad> _pendingLoad;
    std::vector<SceneObject*> _roots;  ///< Owned.

    int _wiringDepth = 0;
    std::uint64_t _nextTurn = 0;
    std::vector<Behaviour*> _wired;
    std::vector<Behaviour*> _awaitingFirstFrame;
    std::array<std::vector<Behaviour*>, PhaseCount> _byPhase;

    std::vector<Ref<SceneObject>> _doomed;
    /// Destroyed since the last burial. Compared by address only, so that the burial need not visit
    /// every behaviour of a crowd to find the few that left.
    std::vector<const Behaviour*> _departed;
    /// Ended, but kept in memory until the frame is over, since their own code may still be running.
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
};

#pragma once

#include "platform/base/ref.h"

#include <cstddef>
#include <cstdint>

class Drawable;
class DrawModifier;
class SceneObject;
class Sequence;
class SequenceHandle;
struct Contact;

/// The hooks that come round again and again, in the order of a frame.
enum class Phase : std::uint8_t { FixedStep, Frame, Animation, Particles, AfterFrame, Layout };
inline constexpr std::size_t PhaseCount = 6;

/// A piece of logic or look attached to a scene object, which owns it. The scene calls its hooks.
class Behaviour : public Tracked {
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on a shown object, and not being destroyed: only then do the frame hooks run.
    bool IsRunning() const { return _running; }

    /// Runs `sequence` up to its first wait, then from the frame loop for as long as this behaviour
    /// exists, enabled or not.
    SequenceHandle Start(Sequence sequence);

    /// Drawing asks every shown behaviour in every frame, which is too often for a dynamic_cast.
    virtual const Drawable* AsDrawable() const { return nullptr; }
    virtual const DrawModifier* AsDrawModifier() const { return nullptr; }

protected:
    /// Once, when the scene or clone is fully wired, even on a hidden object.
    virtual void OnCreate() {}
    /// Each time it starts running.
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which it runs, before any of the hooks below.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnAnimate() {}
    virtual void OnMoveParticles() {}
    virtual void OnAfterFrame() {}
    virtual void OnLayout() {}
    /// After a fixed step, for the colliders of this object.
    virtual void OnContact(const Contact& /*contact*/) {}
    /// When a `SightSensor` on this object first comes into the camera's view.
    virtual void OnVisible() {}
    /// Once, while everything that goes with it can still be read.
    virtual void OnDestroy() {}

    /// In edit mode only the behaviours that say so get their hooks.
    virtual bool RunsInEditor() const { return false; }

private:
    friend class Scene;
    friend class SceneObject;
    friend class SightSensor;
    friend class PhysicsWorld;

    static constexpr unsigned Bit(Phase phase) { return 1U << static_cast<unsigned>(phase); }

    /// Which phases `T` has a hook for, so that a frame never visits those with nothing to do. Unless
    /// it is overridden, `&T::OnFrame` is still a pointer to a member of this class.
    template <class T> static constexpr unsigned PhasesOf() {
        using Inherited = void (Behaviour::*)();
        constexpr auto unless = [](bool inherited, Phase phase) { return inherited ? 0U : Bit(phase); };
        return unless(
                   requires(Inherited hook) { hook = &T::OnFixedStep; }, Phase::FixedStep) |
               unless(
                   requires(Inherited hook) { hook = &T::OnFrame; }, Phase::Frame) |
               unless(
                   requires(Inherited hook) { hook = &T::OnAnimate; }, Phase::Animation) |
               unless(
                   requires(Inherited hook) { hook = &T::OnMoveParticles; }, Phase::Particles) |
               unless(
                   requires(Inherited hook) { hook = &T::OnAfterFrame; }, Phase::AfterFrame) |
               unless(
                   requires(Inherited hook) { hook = &T::OnLayout; }, Phase::Layout);
    }

    enum class Stage : std::uint8_t { Wired, Created, Queued, Started, Destroyed };

    SceneObject* _object = nullptr;
    std::uint64_t _turn = 0;  ///< Its place among the first-frame hooks.
    unsigned _phases = 0;
    Stage _stage = Stage::Wired;
    bool _enabled = true;
    bool _running = false;
};

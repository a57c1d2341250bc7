#pragma once

#include "platform/audio/audio_device.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/local_ad_network.h"
#include "platform/sdk/logged_analytics.h"
#include "platform/sdk/logged_social.h"
#include "platform/storage/save_file.h"

#include <filesystem>
#include <functional>
#include <optional>

struct MemorySave : SaveFile {
    PreferenceValues values;
    int writes = 0;
    /// While set, nothing more is stored.
    bool isCutOff = false;

    PreferenceValues Load() override { return values; }
    bool Store(const PreferenceValues& newValues) override;
};

struct RecordingAudio : AudioDevice {
    struct Sound {
        std::string clip;
        float volume;
    };

    std::vector<Sound> played;

    int TimesPlayed(std::string_view clip) const;

    void Play(SourceId source, const std::string& clip, float volume, bool loops) override;
    void Stop(SourceId /*source*/) override {}
    void SetVolume(SourceId /*source*/, float /*volume*/) override {}
};

/// A test meant to tap something that a player could not.
struct OutOfReach : std::runtime_error {
    using runtime_error::runtime_error;
};

struct EngineOptions {
    /// What the store holds at launch.
    PreferenceValues saved{};
    std::uint32_t seed = 1;
    Vec2 screen{1080, 2400};
    bool isPlaying = true;
    HttpClient* http = nullptr;
};

/// An engine on a manual clock, with back ends that remember, and a finger to play it with. It starts
/// with an empty scene. Screen points are pixels, y upwards.
class TestEngine {
public:
    explicit TestEngine(const EngineOptions& options = {});
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    MemorySave save;
    RecordingAudio audio;
    LocalAdNetwork ads;
    LoggedAnalytics analytics;
    LoggedSocial social;
    std::vector<std::pair<Log::Level, std::string>> log;
    float frameTime = 1.0F / 60;
    std::function<void()> afterEachFrame;

    bool HasLogged(std::string_view fragment) const;

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Tests at once, then after each frame. False when the time runs out.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    // Each of these four takes one frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void CancelTouch();
    /// Moves the pointer there bit by bit.
    void GlideTo(Vec2 point, float seconds = 0.25F);

    void Tap(Vec2 point);
    /// Taps its middle. Throws when a player could not, because it is hidden or covered.
    void Tap(const SceneObject& object);
    void Tap(std::string_view path) { Tap(Find(path)); }
    /// Presses, holds a moment, glides, rests and lets go.
    void Drag(Vec2 from, Vec2 to);
    /// Whether a press on its middle would land on it or on something inside it.
    static bool CanReach(const SceneObject& object);

    /// The object named by the end of `path`, under ancestors named by the rest, with any gaps between
    /// them: "Settings/Close". A shown one is preferred. Throws when there is none.
    static SceneObject& Find(std::string_view path);
    static bool IsShown(std::string_view path);
    /// The scene's first `T`. Throws when there is none.
    template <class T> static T& The() { return *Scenes::FindAll<T>().at(0); }

    /// Every `T` on a UI object that is shown.
    template <class T> static std::vector<T*> AllShown() {
        std::vector<T*> found;
        CollectShown(Scenes::Roots(), found);
        return found;
    }

    void Resize(Vec2 screen);
    void Screenshot(const std::filesystem::path& file);
    Engine& GetEngine() { return *_engine; }

    /// Ends the engine as a quit does, and starts a new one on what that saved.
    void Relaunch();

protected:
    void Quit() { _engine.reset(); }

private:
    template <class T>
    static void CollectShown(const std::vector<SceneObject*>& objects, std::vector<T*>& found) {
        for (const SceneObject* object : objects) {
            if (!object->IsShown()) continue;
            if (T* behaviour = object->HasRect() ? object->Find<T>() : nullptr) found.push_back(behaviour);
            CollectShown(object->Children(), found);
        }
    }

    EngineOptions _options;
    Log::Sink _formerSink;
    Vec2 _pointer{0};
    std::optional<Engine> _engine;
};

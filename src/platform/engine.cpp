/*
 * Holds the platform's services in one structure and runs them in a fixed order each frame: clock
 * and pending load, input and mail, fixed steps with physics, the later phases, then burial,
 * layout and preferences. Drawing is a separate call that fills a list kept between frames.
 */
#include "platform/engine.h"

#include "platform/base/random.h"
#include "platform/input/input_state.h"
#include "platform/physics/physics_world.h"
#include "platform/render/draw_order.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"
#include "platform/timing/clock.h"
#include "platform/timing/mailbox.h"
#include "platform/timing/runners.h"
#include "platform/ui/pointer_router.h"

#include <utility>

namespace {

struct BackendsInUse : Sole<BackendsInUse> {
    explicit BackendsInUse(const Backends& given) : backends(given) {}

    Backends backends;
};

}  // namespace

Backends& CurrentBackends() { return BackendsInUse::Current().backends; }

/// The scene comes last and so ends first: destruction hooks may still use all the rest.
struct Engine::Machinery {
    explicit Machinery(const Backends& backends)
        : inUse(backends), preferences(backends.save), random(backends.seed), scene(backends.isPlaying) {}

    // Built first and ended last, so the backends can be reached for as long as any other member
    // lives.
    BackendsInUse inUse;
    PreferenceStore preferences;
    RandomStreams random;
    FrameClock clock;
    ScreenState screen;
    InputState input;
    PointerRouter pointer;
    MailQueue mail;
    SequenceRunner sequences;
    TweenRunner tweens;
    PhysicsWorld physics;
    DrawList drawList;
    Scene scene;

    void Frame(float realSeconds) {
        clock.BeginFrame(realSeconds, Scenes::IsSuspended());
        scene.RunPendingLoad();

        input.BeginFrame();
        mail.Deliver();
        // Routing reads the flags and touches that the input's BeginFrame has just set, so it must
        // come after it.
        pointer.Route(input);

        scene.RunFirstFrames();
        // Suspension is asked before each step, so once a step suspends the scenes, no further one
        // is taken in this frame.
        while (!Scenes::IsSuspended() && clock.TakeFixedStep()) {
            scene.Run(Phase::FixedStep);
            physics.Step();
        }

        scene.Run(Phase::Frame);
        if (!Scenes::IsSuspended()) sequences.Advance();
        // Asked again, because a sequence that has just suspended the scenes must hold back the
        // tweens too.
        if (!Scenes::IsSuspended()) tweens.Advance();
        scene.Run(Phase::Animation);
        scene.Run(Phase::Particles);
        scene.Run(Phase::AfterFrame);

        // Destroyed objects stay until all the phases above have run, and go before layout.
        scene.BuryDestroyed();
        scene.Run(Phase::Layout);
        preferences.FlushWhenDue(realSeconds);
    }
};

Engine::Engine(const Backends& backends, Vec2 screenSize)
    : _machinery(std::make_unique<Machinery>(backends)) {
    Resize(screenSize);
}

Engine::~Engine() = default;

void Engine::Feed(const InputEvent& event) { _machinery->input.Feed(event); }

void Engine::Resize(Vec2 screenSize) {
    const Vec2 size = glm::max(screenSize, 1.0F);
    // The size is stored before layout runs, so layout sees the new one. An unchanged size runs
    // nothing: after 0 by 0 has become 1 by 1, a second 0 by 0 is no change.
    if (std::exchange(_machinery->screen.size, size) != size) _machinery->scene.Run(Phase::Layout);
}

void Engine::Frame(float realSeconds) { _machinery->Frame(realSeconds); }

const DrawList& Engine::Draw() {
    PaintScene(_machinery->drawList);
    return _machinery->drawList;
}

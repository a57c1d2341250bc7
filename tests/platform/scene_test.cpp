/*
 * Pins down when the engine runs hooks, timers, scene loads and destruction. Probes and noted
 * actions all append to one trace, and a test compares it with the exact lines expected, usually
 * for a single frame taken through TraceOfNextFrame. Scenes, clock and mailbox are reached through
 * static calls, so a TestEngine has to exist before a test makes its first object. The remaining
 * tests check references, held loads and placement directly.
 */
#include "platform/animation/animator.h"
#include "platform/base/guard.h"
#include "platform/probe.h"
#include "platform/timing/clock.h"
#include "platform/timing/mailbox.h"
#include "platform/timing/tween.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

struct SceneTest : testing::Test {
    // Declared before the engine and so destroyed after it, because probes hold a reference to it
    // and may still write while the engine goes down.
    Trace trace;
    TestEngine engine;

    // One step of engine time per frame gives one "fixed" line per frame in the traces.
    SceneTest() { engine.frameTime = Clock::FixedStep; }

    // The creation and enable hooks run inside Add, before the probe is returned. Actions for
    // those two hooks must therefore be hung inside a Template's builder.
    Probe& NewProbe(const std::string& name) { return Scenes::NewObject(name).Add<Probe>(trace); }
    Action Noting(const std::string& what) {
        return [this, what] { trace.push_back(what); };
    }
    // Clears first, so lines written between frames, such as "create" or "enable", are dropped.
    // The result is a copy that later frames leave alone.
    Trace TraceOfNextFrame() {
        trace.clear();
        engine.Step();
        return trace;
    }
};

// Takes the action by value so that it lives in the coroutine's frame; a reference to the caller's
// temporary would dangle once the coroutine suspends.
Sequence NextFrameDo(Action action) {
    co_await NextFrame{};
    action();
}

TEST_F(SceneTest, AFrameRunsItsStepsInOrder) {
    Probe& probe = NewProbe("a");
    // Destroy is deferred, so "a.destroy" closes the frame. The four actions below are registered
    // in the reverse of the order they must run in.
    probe.on["after"] = [&] { probe.Object().Destroy(); };
    Scenes::NewObject("b").Add<Animator>().AddState("Go", {.events = {{0, Noting("animation")}}});
    Tween::After(probe, 0, Noting("tween"));
    probe.Start(NextFrameDo(Noting("sequence")));
    Mailbox::Post(probe, 0, Noting("callback"));

    EXPECT_THAT(TraceOfNextFrame(), ElementsAre("callback", "a.first", "a.fixed", "a.frame", "sequence",
                                                "tween", "animation", "a.after", "a.destroy"));
}

TEST_F(SceneTest, FixedStepsFollowEngineTimeAndALongFrameIsCapped) {
    NewProbe("a");
    engine.frameTime = 3;
    // Three seconds would hold far more fixed steps; the cap lets five through.
    EXPECT_EQ(std::ranges::count(TraceOfNextFrame(), "a.fixed"), 5);
    Clock::SetTimeScale(0);
    EXPECT_THAT(TraceOfNextFrame(), ElementsAre("a.frame", "a.after"));
}

TEST_F(SceneTest, WhatIsMadeMidFrameGetsNoFrameHookBeforeItsFirstFrame) {
    NewProbe("a").on["first"] = [&] { NewProbe("b"); };
    EXPECT_THAT(TraceOfNextFrame(),
                ElementsAre("a.first", "b.create", "b.enable", "a.fixed", "a.frame", "a.after"));
    EXPECT_EQ(TraceOfNextFrame().front(), "b.first");
}

TEST_F(SceneTest, ACloneIsCreatedOnceWiredEvenWhenHiddenAndStartsWhenShown) {
    const Template thing{"thing", [&](SceneObject& root) {
                             root.Add<Probe>(trace).on["create"] = [&root] {
                                 EXPECT_EQ(root.ChildCount(), 1);
                             };
                             // Added after the probe, so a creation hook run straight from Add
                             // would count no children and fail.
                             root.AddChild("late");
                         }};
    EXPECT_NE(thing.Inert().Find<Probe>(), nullptr);
    EXPECT_THAT(trace, IsEmpty());

    SceneObject& panel = Scenes::NewObject("panel");
    panel.SetActive(false);
    thing.Clone(&panel);
    engine.Step(2);
    // Being hidden holds back the enable hook and the frame hooks, but not creation.
    EXPECT_THAT(trace, ElementsAre("thing.create"));
    panel.SetActive(true);
    EXPECT_THAT(TraceOfNextFrame(), ElementsAre("thing.first", "thing.fixed", "thing.frame", "thing.after"));
}

TEST_F(SceneTest, DisablingInTheCreationHookSuppressesTheOtherHooks) {
    Template{"a",
             [&](SceneObject& root) {
                 auto& probe = root.Add<Probe>(trace);
                 probe.on["create"] = [&probe] { probe.SetEnabled(false); };
             }}
        .Clone();
    engine.Step(2);
    EXPECT_THAT(trace, ElementsAre("a.create"));
}

TEST_F(SceneTest, ALoadIsDeferredEndsTheOldSceneFirstAndKeepsTheStatedOrders) {
    struct Early : Probe {
        using Probe::Probe;
    };
    struct Late : Probe {
        using Probe::Probe;
    };
    Scenes::Register({.name = "Next",
                      .build =
                          [&] {
                              // Built in an order that matches neither list below. A type missing
                              // from creationOrder, like the plain probe, comes after the listed
                              // ones.
                              Scenes::NewObject("late").Add<Late>(trace);
                              NewProbe("plain");
                              Scenes::NewObject("early").Add<Early>(trace);
                          },
                      .creationOrder = InOrder<Early, Late>(),
                      .firstFrameOrder = InOrder<Early, EveryoneElse, Late>()});
    const Ref<Probe> old = NewProbe("old");
    const Ref<SceneObject> kept = Scenes::NewObject("kept");
    kept->MakePersistent();

    Scenes::Load("Scenes/Next");
    EXPECT_TRUE(old);
    Trace load = TraceOfNextFrame();
    std::erase_if(load, [](const std::string& line) { return line.ends_with("enable"); });
    // Keeps one destroy, three create and three first lines, and cuts the frame's remaining hooks.
    load.resize(7);
    EXPECT_THAT(load, ElementsAre("old.destroy", "early.create", "late.create", "plain.create", "early.first",
                                  "plain.first", "late.first"));
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AHeldLoadWaitsForPermissionAndAPlainLoadCancelsIt) {
    int loads = 0;
    Scenes::Register({"Next", [&] { ++loads; }});
    const auto held = Scenes::LoadHeldBack("Next");
    engine.Step(3);
    EXPECT_EQ(loads, 0);
    held->mayActivate = true;
    engine.Step();
    EXPECT_TRUE(held->isDone);

    const auto cancelled = Scenes::LoadHeldBack("Next");
    Scenes::Load("Next");
    engine.Step();
    // Permission comes too late: the plain load has already brought the count to 2, and a revived
    // one would make it 3.
    cancelled->mayActivate = true;
    engine.Step();
    EXPECT_EQ(loads, 2);
}

TEST_F(SceneTest, ARefOutlivesItsTargetSafelyEvenWhenTheSlotIsReused) {
    SceneObject& parent = Scenes::NewObject("parent");
    const Ref<SceneObject> child = parent.AddChild("child");
    parent.Destroy();
    // Destroy takes effect during the next step, so until then the child can still be read.
    EXPECT_EQ(child->name, "child");
    engine.Step();
    for (int i = 0; i < 10; ++i) Scenes::NewObject("newcomer");
    EXPECT_FALSE(child);
    EXPECT_THROW(static_cast<void>(child->name), std::logic_error);
}

TEST_F(SceneTest, ListenersTweensAndSequencesSurviveDisablingButNotDestruction) {
    Event<> event;
    for (const std::string name : {"disabled", "destroyed"}) {
        Behaviour& owner = NewOwner();
        event.Add(&owner, Noting(name));
        Tween::After(owner, 0, Noting(name));
        owner.Start(NextFrameDo(Noting(name)));
        // DestroyNow is needed here, since a deferred Destroy would leave the owner alive when the
        // event is raised below.
        name == "disabled" ? owner.Object().SetActive(false) : owner.Object().DestroyNow();
    }
    event.Raise();
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("disabled", "disabled", "disabled"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfAtOnceInsideItsOwnHook) {
    Probe& probe = NewProbe("a");
    probe.on["fixed"] = [&] { probe.Object().DestroyNow(); };
    // The frame and after hooks are missing because the object is gone by the time they are due.
    EXPECT_THAT(TraceOfNextFrame(), ElementsAre("a.first", "a.fixed", "a.destroy"));
}

TEST_F(SceneTest, SurvivesAnExceptionInAHookAndNamesTheObject) {
    const int before = CaughtExceptionCount();
    NewProbe("faulty").on["frame"] = [] { throw std::runtime_error("oops"); };
    NewProbe("sound");
    EXPECT_THAT(TraceOfNextFrame(), Contains("sound.frame"));
    // Compared with the earlier count, so exceptions caught before this test do not matter.
    EXPECT_EQ(CaughtExceptionCount(), before + 1);
    EXPECT_TRUE(engine.HasLogged("\"faulty\": oops"));
}

TEST_F(SceneTest, ASuspensionRunsOnlyItsCoverAndStopsTheClocks) {
    Tween::After(NewProbe("game"), 0.05F, Noting("timer"));
    SceneObject& cover = NewProbe("cover").Object();
    Scenes::SuspendBehind(cover);
    // Far longer than the 0.05 s timer, which must not advance meanwhile. Once the cover is gone
    // it starts from zero and fires on the third frame.
    engine.RunFor(1);
    EXPECT_THAT(TraceOfNextFrame(), ElementsAre("cover.frame", "cover.after"));

    cover.DestroyNow();
    EXPECT_THAT(TraceOfNextFrame(), ElementsAre("game.first", "game.fixed", "game.frame", "game.after"));
    EXPECT_THAT(TraceOfNextFrame(), Not(Contains("timer")));
    EXPECT_THAT(TraceOfNextFrame(), Contains("timer"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndSiblingIndicesClamp) {
    SceneObject& shelf = Scenes::NewObject("shelf", {10, 0});
    shelf.SetRect(Rect::At({10, 0}, {200, 100}));
    shelf.SetScale(2);
    shelf.AddChild("first");
    SceneObject& item = Scenes::NewObject("item");
    item.SetRect(Rect::At({30, 40}, {20, 20}, Anchor::TopLeft));

    item.SetParent(&shelf);
    EXPECT_EQ(shelf.ChildCount(), 2);
    EXPECT_EQ(item.WorldBox(), Box::Around({30, 40}, {20, 20}));
    // In the shelf's own units the item sits at ((30 - 10) / 2, 40 / 2) = (10, 20). The top left
    // corner is at (-100, 50), which leaves (110, -30).
    EXPECT_EQ(item.AnchoredPosition(), Vec2(110, -30));
    item.SetSiblingIndex(-5);
    EXPECT_EQ(item.SiblingIndex(), 0);
    item.SetSiblingIndex(99);
    EXPECT_EQ(item.SiblingIndex(), 1);

    shelf.SetSize({100, 100});
    // The offset from the corner is kept while the corner moves to (-50, 50). That puts the item
    // at (60, 20) locally, and 10 + 2 * 60 = 130 and 2 * 20 = 40 in the world.
    EXPECT_EQ(item.Position(), Vec2(130, 40));
}

TEST(EditMode, OnlyBehavioursThatAskForItGetHooks) {
    struct Tool : Probe {
        using Probe::Probe;
        bool RunsInEditor() const override { return true; }
    };
    Trace trace;
    TestEngine engine{{.isPlaying = false}};
    Scenes::NewObject("game").Add<Probe>(trace);
    Scenes::NewObject("tool").Add<Tool>(trace);
    EXPECT_FALSE(Scenes::IsPlaying());
    // No frame is stepped: both lines come from Add, and the plain probe does not even get its
    // creation hook.
    EXPECT_THAT(trace, ElementsAre("tool.create", "tool.enable"));
}

}  // namespace

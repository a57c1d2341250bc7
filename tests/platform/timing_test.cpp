/*
 * Drives sequences, tweens, named calls and animators frame by frame and checks what they have
 * done after an exact number of steps. The fixture's frame lasts 0.1 s, so ten steps make one
 * second unless a test sets another frame time. Sequences report progress through the shared step,
 * while the other tests count calls or read an object's position and scale. Many expected values
 * are exact, so changing a step count or the frame time means working them out again.
 */
#include "platform/animation/animator.h"
#include "platform/probe.h"
#include "platform/timing/clock.h"
#include "platform/timing/named_calls.h"
#include "platform/timing/tween.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

struct TimingTest : testing::Test {
    TestEngine engine;
    Behaviour& owner = NewOwner();
    SceneObject& object = owner.Object();
    int step = 0;
    bool gate = true;
    SequenceHandle handle;

    TimingTest() { engine.frameTime = 0.1F; }

    Sequence Inner() {
        co_await RealSeconds{0.5F};
        step = 3;
    }

    Sequence Outer() {
        // The gate is open, so this does not wait, and step is already 1 when Start returns.
        co_await Until{[this] { return gate; }};
        step = 1;
        co_await Seconds{1};
        step = 2;
        co_await Inner();
        // Stopping its own sequence does not cut the body short at once. It runs on to the next
        // co_await, so step becomes 4 but never 5, although the gate is open.
        handle.Stop();
        step = 4;
        co_await Until{[this] { return gate; }};
        step = 5;
    }
};

TEST_F(TimingTest, ASequenceRunsToItsFirstRealWaitKeepsBothClocksAndMayStopItself) {
    handle = owner.Start(Outer());
    EXPECT_EQ(step, 1);
    Clock::SetTimeScale(0.5F);
    // At half speed, one scaled second takes 20 frames of 0.1 s, so the 19th still shows 1 and the
    // 20th shows 2. The inner wait is in real time and takes 5 frames whatever the scale.
    engine.Step(19);
    EXPECT_EQ(step, 1);
    engine.Step();
    EXPECT_EQ(step, 2);
    engine.Step(5);
    EXPECT_EQ(step, 4);
    engine.Step(5);
    EXPECT_EQ(step, 4);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TimingTest, ATweenEasesOutAndReadsItsStartWhenItsDelayEnds) {
    std::string calls;
    Tween::Move(object, {20, 0}, 1).Delay(0.5F).OnComplete([&] { calls += "done "; }).OnKill([&] {
        calls += "killed";
    });
    engine.Step(2);
    // Moved during the delay, the object starts its tween from 10. Ten frames in all are 0.5 s of
    // delay and half of the tween, where the ease has covered three quarters: 10 + 0.75 * 10 =
    // 17.5.
    object.SetPosition({10, 0});
    engine.Step(8);
    EXPECT_NEAR(object.Position().x, 17.5F, 1e-4);
    engine.Step(5);
    EXPECT_EQ(object.Position().x, 20);
    EXPECT_EQ(calls, "done killed");
}

TEST_F(TimingTest, KillingByTargetSparesOtherTargetsAndNeverCompletes) {
    SceneObject& other = Scenes::NewObject("other");
    Tween::Scale(object, 3, 1).EaseBy(Ease::Linear).OnComplete([] { ADD_FAILURE(); });
    Tween::Scale(other, 3, 1);
    engine.Step(5);
    Tween::KillAllOf(object);
    engine.Step(10);
    // Killed half way from 1 to 3, the scale stays at 2.
    EXPECT_NEAR(object.Scale().x, 2, 1e-4);
    EXPECT_EQ(other.Scale().x, 3);
}

TEST_F(TimingTest, DelayedCallsIgnoreTheTimeScaleAndNamedCallsFollowIt) {
    NamedCalls calls;
    calls.Define("Ring", [&] { step += 10; });
    calls.Schedule("Ring", 1);
    Tween::After(owner, 1, [&] { ++step; });
    Clock::SetTimeScale(0);
    // With the scale at 0 only the delayed call comes through, adding 1. The named call adds its
    // 10 after a second at normal scale, which makes 11.
    engine.RunFor(2);
    EXPECT_EQ(step, 1);
    Clock::SetTimeScale(1);
    engine.RunFor(1);
    EXPECT_EQ(step, 11);
    EXPECT_THROW(calls.Schedule("Rign", 1), std::invalid_argument);
}

TEST_F(TimingTest, ABackwardsTweenAndAShakeBothEndWhereTheyBegan) {
    SceneObject& shaken = Scenes::NewObject("shaken", {5, 5});
    Tween::Shake(shaken, 1, 10, 10, 90);
    Tween::Scale(object, 0, 1).Backwards();
    // A backwards tween takes on its target value at once and then runs to where the object was.
    EXPECT_EQ(object.Scale().x, 0);
    engine.Step(3);
    EXPECT_NEAR(glm::distance(shaken.Position(), Vec2{5}), 10, 0.1);
    engine.Step(7);
    EXPECT_EQ(object.Scale().x, 1);
    EXPECT_EQ(shaken.Position(), Vec2{5});
}

TEST_F(TimingTest, AClipEventFiresOncePerCycleAtAnyFrameRateAndSpeed) {
    for (const float frameTime : {1.0F / 144, 1.0F / 30, 0.1F})
        for (const float speed : {0.0F, 1.0F, 37.0F}) {
            int hits = 0;
            auto& animator = Scenes::NewObject("figure").Add<Animator>();
            animator.AddState(
                "Attack", {.loops = true, .events = {{0.5F, [&] { ++hits; }}}, .speedParameter = "Speed"});
            animator.SetFloat("Speed", speed);
            engine.frameTime = frameTime;
            engine.RunFor(3);
            // The clip passes its event once a second at speed 1, so 3 s at speed 37 give 111
            // hits. With frames of 0.1 s that is 3.7 cycles a frame, so one step has to fire the
            // event several times.
            EXPECT_EQ(hits, static_cast<int>(3 * speed)) << frameTime << " s a frame at speed " << speed;
            // The event writes to this round's hits, so the animator must be gone before hits is.
            animator.Object().DestroyNow();
        }
}

TEST_F(TimingTest, AClipFollowsItsSpeedParameterFromWhenItIsFirstSet) {
    int hits = 0;
    auto& animator = object.Add<Animator>();
    animator.SetFloat("Other", 3);
    animator.AddState("Walk",
                      {.loops = true, .events = {{0.5F, [&] { ++hits; }}}, .speedParameter = "Speed"});
    // Unset, the speed is 1; the other float has no say, before or after the speed is set.
    engine.RunFor(2);
    EXPECT_EQ(hits, 2);
    animator.SetFloat("Speed", 2);
    engine.RunFor(2);
    EXPECT_EQ(hits, 6);
    animator.SetFloat("Other", 0);
    animator.SetFloat("Speed", 0.5F);
    // Two seconds at half speed make one more cycle, so 6 becomes 7.
    engine.RunFor(2);
    EXPECT_EQ(hits, 7);
}

TEST_F(TimingTest, EachStateFollowsItsOwnSpeedParameterWhicheverPlaysWhenItIsSet) {
    int walks = 0;
    int runs = 0;
    auto& animator = object.Add<Animator>();
    animator.AddState("Walk", {.loops = true, .events = {{0.5F, [&] { ++walks; }}}, .speedParameter = "Walk"})
        .AddState("Run", {.loops = true, .events = {{0.5F, [&] { ++runs; }}}, .speedParameter = "Run"});
    // Run's speed is set while Walk plays: Walk stays at 1 and gives 2 hits, and Run later gives 3
    // * 2 = 6.
    animator.SetFloat("Run", 3);
    engine.RunFor(2);
    EXPECT_EQ(walks, 2);
    animator.SetTrigger("Run");
    engine.RunFor(2);
    EXPECT_EQ(runs, 6);
    // Setting Walk's speed to 0 leaves Run going, from 6 to 9, but holds Walk still once it plays
    // again.
    animator.SetFloat("Walk", 0);
    engine.RunFor(1);
    EXPECT_EQ(runs, 9);
    animator.SetTrigger("Walk");
    engine.RunFor(2);
    EXPECT_EQ(walks, 2);
}

TEST_F(TimingTest, AnAnimatorFollowsTriggersAndBoolsAndRestoresTheRestPose) {
    object.SetLocalPosition({0, 5});
    auto& animator = object.Add<Animator>();
    animator.AddState("Idle", {.loops = true})
        .AddState("Hop", {.tracks = {{object, Property::Y, Curve::Ramp(0, 10)}}, .next = "Idle"})
        .AddState("Big", {.tracks = {{object, Property::Scale, Curve::Constant(2)}}})
        .EnterWhen("Proud", true, "Big");

    animator.SetTrigger("Hop");
    engine.Step(5);
    // The track adds to the rest position: half of the ramp is 5, on top of the resting 5.
    EXPECT_NEAR(object.Position().y, 10, 1e-4);
    // Eleven frames carry Hop past its end into Idle, which has no tracks, so y must return to 5
    // by itself.
    engine.Step(6);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(object.Position().y, 5);
    animator.SetBool("Proud", true);
    // There is no step in between, so the bool has to switch the state and apply its pose at once.
    EXPECT_EQ(object.Scale().x, 2);
    EXPECT_THROW(animator.SetTrigger("Hpo"), std::invalid_argument);
}

}  // namespace

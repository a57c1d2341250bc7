/*
 * Checks timers, tweens and arc movement by advancing a test engine a known time and comparing the
 * frame, log or position reached. Numbers are chosen so that expected results can be worked out by
 * hand. Linear easing in the arc tests makes half the duration mean half the path.
 */
#include "platform/timing/clock.h"
#include "support/test_engine.h"
#include "utils/timing/circular_lerped_movement.h"
#include "utils/timing/time_switcher.h"
#include "utils/timing/tween_helper.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Utils::HelperScripts::Utils::CircularLerpedMovement::MoveCircularUI;

std::vector<int> FramesOfTicks(float delay, float duration, int frames) {
    TestEngine engine;
    engine.frameTime = 0.0625F;
    Clock::SetTimeScale(8);  // Half a second a frame.
    std::vector<int> ticks;
    int frame = 1;
    Utils::TimeSwitcher switcher{delay, duration, [&] { ticks.push_back(frame); }};
    for (; frame <= frames; ++frame) {
        engine.Step();
        switcher.Advance();
    }
    return ticks;
}

TEST(TimeSwitcher, AlternatesItsIntervalsAndCarriesTheOvershootOneTickAtATime) {
    // Intervals of 1 s and 2 s are 2 and 4 frames, hence 2, 6, 8, 12, 14.
    EXPECT_THAT(FramesOfTicks(1, 2, 14), ElementsAre(2, 6, 8, 12, 14));
    // Frame 3 reaches 1.5 s, ticks and carries 0.25 over. That already fills the short interval,
    // yet its tick waits for frame 4, which carries 0.5. The long interval then ends in frame 6,
    // at 0.5 + 1.0 = 1.5 s.
    EXPECT_THAT(FramesOfTicks(1.25F, 0.25F, 7), ElementsAre(3, 4, 6, 7));
}

TEST(TweenCapture, ReportsOnlyATweenThatIsCutShortAndKeepsItsCallbacks) {
    TestEngine engine;
    SceneObject& cat = Scenes::NewObject("Cat");
    std::string calls;
    const auto watched = [&] {
        return TweenHelper::Capture(
            Tween::Scale(cat, 2, 1).OnComplete([&] { calls += 'c'; }).OnKill([&] { calls += 'k'; }));
    };
    watched();
    engine.RunFor(1.1F);
    watched();
    TweenHelper::KillAll();
    // The finished tween gives 'c' and then 'k', the one ended by KillAll only 'k'. Neither is
    // logged, unlike the direct Kill below.
    EXPECT_EQ(calls, "ckk");
    EXPECT_THAT(engine.log, IsEmpty());

    watched().Kill();
    ASSERT_EQ(engine.log.size(), 1);
    EXPECT_EQ(engine.log[0].first, Log::Level::Error);
    EXPECT_THAT(engine.log[0].second, StartsWith("<color=#FF0000>Tween of Cat is killed</color>\n"));
    EXPECT_TRUE(engine.HasLogged("at testing::Test::Run()"));
    EXPECT_FALSE(engine.HasLogged("TweenHelper::Capture"));

    cat.name.clear();
    watched().Kill();
    EXPECT_TRUE(engine.HasLogged("Tween of Unknown object is killed"));
}

TEST(TweenCapture, TidiesTheLinesOfAStackTrace) {
    // Addresses in brackets go, but the space before them stays. A line naming a file becomes a
    // link, split at the last colon so that a drive letter survives.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"at TweenHelper::Capture(Tween)", ""},
        {"at Cat::Jump() [0x7f12]", "at Cat::Jump() \n"},
        {"  at CallStackText[abi:cxx11]() (game+0x10)", "  \n"},
        {R"(at Cat::Jump() [0x1] in C:\game\cat.cpp:42)",
         "<a href=\"C:\\game\\cat.cpp\" line=\"42\">C:\\game\\cat.cpp:42,</a>\n"},
        {"at Cat::Jump() in /game/cat.h:7", "<a href=\"/game/cat.h\" line=\"7\">/game/cat.h:7,</a>\n"},
        {" in dog.cpp:9 ", "<a href=\"dog.cpp\" line=\"9\"> in dog.cpp:9 ,</a>\n"},
    };
    for (const auto& [line, tidied] : cases) EXPECT_EQ(TweenHelper::GetNormalizedStackTrace({line}), tidied);
}

TEST(ArcMovement, WaitsThenCirclesItsShiftedCentreAndLandsExactly) {
    struct Case {
        bool fromTop;
        float screenPart;
        float heightHalfWay;
    };
    // A fifth of the screen is 480, so the radius over a path of 720 is 600.
    for (const auto [fromTop, screenPart, heightHalfWay] :
         {Case{true, 5, 120}, {false, 5, -120}, {true, 1e9F, 0}}) {
        TestEngine engine;
        SceneObject& icon = Scenes::NewObject("Icon", {100, 1000});
        MoveCircularUI(icon, {820, 1000, 0}, {.Duration = 1, .Delay = 0.5F, .FromTop = fromTop}, screenPart)
            .EaseBy(Ease::Linear);
        engine.RunFor(0.5F);
        EXPECT_NEAR(glm::distance(icon.Position(), Vec2(100, 1000)), 0, 0.1F);
        engine.RunFor(0.5F);
        EXPECT_NEAR(glm::distance(icon.Position(), Vec2(460, 1000 + heightHalfWay)), 0, 0.1F);
        engine.RunFor(0.5F);
        EXPECT_EQ(icon.Position(), Vec2(820, 1000));
    }
}

TEST(ArcMovement, ChangesItsRadiusEvenlyAroundAGivenCentre) {
    TestEngine engine;
    SceneObject& icon = Scenes::NewObject("Icon", {100, 0});
    // A 24th of the screen is 100, which lifts the given centre to the origin. The radius goes
    // from 100 to 300 over a quarter turn, so halfway it is 200 at 45 degrees.
    MoveCircularUI(icon, {0, 300, 0}, {.Duration = 1}, 24, Vec3{0, -100, 0}).EaseBy(Ease::Linear);
    engine.RunFor(0.5F);
    EXPECT_NEAR(glm::distance(icon.Position(), DirectionAt(45) * 200.0F), 0, 0.1F);
}

}  // namespace

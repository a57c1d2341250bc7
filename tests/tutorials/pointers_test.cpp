/*
 * Checks the two pointers of the tutorials on their own: the hand of a Hint, by the seconds at
 * which it presses, moves and vanishes, and the spotlight of FadeFocus, by its size, place and
 * sprite. The games start from a veteran's store, so that no guide moves the hand or the light at
 * the same time.
 */
#include "platform/render/screen.h"
#include "platform/timing/clock.h"
#include "platform/timing/tween.h"
#include "tutorials/kit/fade_focus.h"
#include "tutorials/kit/hint.h"
#include "tutorials/tutorial_game.h"

namespace {

// A condition is seen only on a frame, so a time may be a little late. Two frames at 60 a second
// last 0.033.
constexpr double TwoFrames = 0.035;

/// The seconds from now until each condition holds in its turn.
std::vector<double> TimesOf(TestEngine& game, const std::vector<std::function<bool()>>& conditions) {
    // All times count from this one start, not from the condition before. One that does not come
    // within 3 seconds adds no entry, and the comparison then fails on the length.
    const double start = Clock::RealNow();
    std::vector<double> times;
    for (const auto& condition : conditions)
        if (game.RunUntil(condition, 3)) times.push_back(Clock::RealNow() - start);
    return times;
}

auto AreAbout(const std::vector<double>& times) {
    return testing::Pointwise(testing::DoubleNear(TwoFrames), times);
}

// True of a hidden hand as well, so it says something only after a press has been seen.
bool IsHandOpen() { return !HandFollower::IsHandPressing(); }

TEST(Hint, TapsInItsRhythmUntilItIsEnded) {
    TutorialGame game{GameOptions{}};
    Hint hint{*Instances::Instance};
    hint.Tap(game.Find("OpenSettings"));
    // Down at 0.7, up at 1.1 and down again at 1.8: a press of 0.4 seconds and a rest of 0.7.
    EXPECT_THAT(TimesOf(game, {HandFollower::IsHandPressing, IsHandOpen, HandFollower::IsHandPressing}),
                AreAbout({0.7, 1.1, 1.8}));
    EXPECT_LT(glm::distance(game.Hand().Position(), game.Find("OpenSettings").Position()), 0.1F);

    hint.End();
    game.RunFor(0.2F);
    EXPECT_TRUE(game.StaysUnguided());
}

TEST(Hint, DragsOnceInEachVariantsTime) {
    const std::pair<DragTiming, std::vector<double>> variants[] = {{TableToGrid, {0.6, 1.5, 1.7, 2.1, 2.2}},
                                                                   {MergePair, {0.3, 1.3, 1.6, 2.0, 2.2}},
                                                                   {GridPiece, {0.7, 1.5, 1.8, 2.2, 2.5}}};
    TutorialGame game{GameOptions{}};
    Hint hint{*Instances::Instance};
    // One hint serves all the variants, so each drag must be over before the next begins. The five
    // times are the press, the arrival at the goal, the release, the hand shrunk to nothing and
    // the callback.
    for (const auto& [timing, times] : variants) {
        const Vec2 goal{700, 900};
        bool isOver = false;
        hint.Drag(game.Find("OpenSettings"), goal, timing, [&isOver] { isOver = true; });
        EXPECT_THAT(
            TimesOf(game, {HandFollower::IsHandPressing,
                           [&] { return glm::distance(game.Hand().Position(), goal) < 0.1F; }, IsHandOpen,
                           [&] { return game.Hand().Scale().x == 0; }, [&] { return isOver; }}),
            AreAbout(times));
    }
}

TEST(Spotlight, ClosesInFromTheWholeScreenOnItsLatestTarget) {
    TutorialGame game{GameOptions{}};
    SceneObject& light = game.Find("Spotlight");
    auto& tab = game.Find("Cats tab").Get<Image>();
    FadeFocus::Instance->StartFocus(tab, false, {30, 10});
    EXPECT_FALSE(light.Get<Image>().sprite);
    // Centred on a 1080 x 2400 screen, this reaches 1620 beyond each side and 3240 beyond the top
    // and bottom.
    EXPECT_EQ(light.Size(), Vec2(4320, 8880));
    EXPECT_EQ(light.Position(), Screen::Size() / 2.0F);
    game.RunFor(1.05F);
    // The margin is added to the whole size, not to each side: 30 to the width and 10 to the
    // height.
    EXPECT_EQ(light.Size(), tab.Object().Size() + Vec2(30, 10));

    // A later target takes over at once, also when a delayed call that comes before the earlier glide in
    // the frame starts it: the light opens to the whole screen on that very frame.
    auto& settings = game.Find("OpenSettings").Get<Image>();
    bool isRestarted = false;
    // Registered before the glide of the StartFocus below, which puts it ahead of that glide in
    // the frame. Half a second falls in the middle of the glide.
    Tween::After(light, 0.5F, [&] {
        FadeFocus::Instance->StartFocus(settings, true, {0, 0});
        isRestarted = true;
    });
    FadeFocus::Instance->StartFocus(tab, true, {0, 0});
    ASSERT_TRUE(game.RunUntil([&] { return isRestarted; }, 1));
    EXPECT_EQ(light.Size(), Vec2(4320, 8880));
    EXPECT_EQ(light.Position(), Screen::Size() / 2.0F);
    game.RunFor(1.05F);
    EXPECT_TRUE(game.IsLit(settings.Object()));
    // Started with `true`, the light takes its target's sprite; with `false`, as above, it has
    // none.
    EXPECT_EQ(light.Get<Image>().sprite, settings.sprite);

    FadeFocus::Instance->StopFocus();
    EXPECT_FALSE(light.IsShown());
}

}  // namespace

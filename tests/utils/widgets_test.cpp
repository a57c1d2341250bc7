/*
 * Lays out widgets in a test engine, changes their inputs and reads back sizes, fills, texts or
 * positions after a known number of frames. Two fixtures hold the wiring shared by the progress
 * bar and counter tests. Since the widgets do their work in frames, a check usually follows a Step
 * or RunFor.
 */
#include "platform/render/camera.h"
#include "platform/timing/clock.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_engine.h"
#include "utils/widgets/canvas_size_setter.h"
#include "utils/widgets/counter_text.h"
#include "utils/widgets/progress_ui.h"
#include "utils/widgets/ui_target_follower.h"
#include "utils/widgets/unscaled_time_setter_to_material.h"

#include <gmock/gmock.h>

namespace {

SceneObject& NewRect(Vec2 size) {
    SceneObject& object = Scenes::NewObject("Rectangle");
    object.SetRect(Rect::At({0, 0}, size));
    return object;
}

// `engine` stands first because members are built in order and the others create scene objects.
// The width target is 200 wide, so in width mode a fill of 0.25 makes 50, while each bar keeps its
// own height.
struct ProgressBar : testing::Test {
    TestEngine engine;
    Image& bar = NewRect({70, 20}).Add<Image>();
    Image& shadow = NewRect({70, 30}).Add<Image>();
    Utils::ProgressUI& progress = NewRect({200, 30}).Add<Utils::ProgressUI>();

    ProgressBar() {
        progress.WidthTarget = progress.Object();
        progress.Bar = bar;
        progress.BarShadow = shadow;
    }
};

TEST_F(ProgressBar, StartsEmptyAndResizesBothBarsInWidthMode) {
    progress.IsWidth = true;
    EXPECT_EQ(progress.FillAmount(), 0);
    engine.Step();
    // The bar was 70 wide, so this shows that the first frame empties it.
    EXPECT_EQ(bar.Object().Size(), Vec2(0, 20));

    progress.SetFillAmount(0.25F);
    EXPECT_EQ(bar.Object().Size(), Vec2(50, 20));
    EXPECT_EQ(shadow.Object().Size(), Vec2(50, 30));
    EXPECT_EQ(progress.FillAmount(), 0.25F);
}

TEST_F(ProgressBar, LetsTheShadowTrailEvenWhenAskedBeforeItsFirstFrame) {
    progress.IsWidth = true;
    // Asked before the first frame, whose emptying of the bar must not undo the request. The bar
    // takes the first half second to reach 0.5 * 200 = 100, and the shadow follows in the second.
    progress.DoFillShadowLast(0.5F, 0.5F);
    engine.RunFor(0.5F);
    EXPECT_EQ(bar.Object().Size(), Vec2(100, 20));
    EXPECT_NEAR(shadow.Object().Size().x, 0, 0.01F);
    engine.RunFor(0.5F);
    EXPECT_EQ(shadow.Object().Size(), Vec2(100, 30));
}

TEST_F(ProgressBar, FillsTheShadowFirstNoFurtherThanFullAndScalesWithTheMainBar) {
    progress.HasRelative = true;
    progress.ToScale = Scenes::NewObject("Glow");
    progress.SetFillAmount(0.2F);
    // The order is reversed here: `first` moves the shadow and `second` the main bar. The
    // requested 1.4 is cut to 1.
    const auto [first, second] = progress.DoFill(1.4F, 0.5F);
    engine.RunFor(0.5F);
    EXPECT_EQ(shadow.fill, 1);
    // The scale follows the main bar, which is still at 0.2 when the shadow is already full.
    EXPECT_NEAR(progress.ToScale->Scale().x, 0.2F, 0.001F);
    EXPECT_TRUE(!first.IsRunning() && second.IsRunning());
    engine.RunFor(0.5F);
    EXPECT_EQ(progress.FillAmount(), 1);
    EXPECT_EQ(progress.ToScale->Scale(), Vec2(1, 1));
}

struct Counter : testing::Test {
    TestEngine engine;
    Text& label = NewRect({100, 50}).Add<Text>();
    Parts::CounterText& counter = label.Object().Add<Parts::CounterText>();
    int arrivals = 0;

    Counter() {
        counter.scoreGui = label;
        counter.Max = 10;
        counter.delay = 0.5F;
        counter.afterFinish = [this] { ++arrivals; };
        counter.ForceNumbers(3);
        engine.Step();
    }

    // Steps frame by frame and notes the text whenever it differs from the last one noted,
    // beginning with the text before the first step. A text that stays put therefore gives one
    // entry.
    std::vector<std::string> TextsOver(float seconds) {
        std::vector<std::string> texts{label.text};
        for (float time = 0; time < seconds; time += engine.frameTime) {
            engine.Step();
            if (label.text != texts.back()) texts.push_back(label.text);
        }
        return texts;
    }
};

TEST_F(Counter, CountsEitherWayAfterItsDelayAndTellsOnce) {
    counter.SetTarget(8);
    // The delay alone takes this half second, so nothing changes yet.
    EXPECT_THAT(TextsOver(0.5F), testing::ElementsAre("3/10"));
    EXPECT_THAT(TextsOver(0.5F), testing::ElementsAre("3/10", "4/10", "5/10", "6/10"));
    EXPECT_EQ(arrivals, 0);
    engine.RunFor(0.6F);
    EXPECT_EQ(label.text, "8/10");
    EXPECT_EQ(arrivals, 1);

    // Without a callback the counter must still count to its end.
    counter.afterFinish = nullptr;
    counter.Format = "{current} of {max}, {current}";
    counter.Add(-2);
    // The new format shows only once counting starts after the delay, so the old text comes first.
    // Both places of {current} are filled in.
    EXPECT_THAT(TextsOver(2), testing::ElementsAre("8/10", "8 of 10, 8", "7 of 10, 7", "6 of 10, 6"));
}

TEST_F(Counter, RestartsItsDelayAndCountsToTheSumOfTwoAdditions) {
    counter.countDuration = 0;
    counter.AddValue(2);
    engine.RunFor(0.4F);
    counter.AddValue(4);
    // By now 0.8 s have passed since the first addition but only 0.4 s since the second, which
    // restarted the 0.5 s delay.
    EXPECT_THAT(TextsOver(0.4F), testing::ElementsAre("3/10"));
    // With a duration of 0 the label jumps straight to 3 + 2 + 4 = 9.
    EXPECT_THAT(TextsOver(1), testing::ElementsAre("3/10", "9/10"));
    EXPECT_EQ(arrivals, 1);
}

TEST(TargetFollower, SlidesWhenNearAndJumpsWhenFarOrToldTo) {
    TestEngine engine;
    engine.frameTime = 1.0F / 32;  // Half the way each frame.
    Camera& camera = Scenes::NewObject("Camera").Add<Camera>();
    auto& positioner = camera.Object().Add<_Scripts::Utils::UITargetPositioner>();
    auto& follower = Scenes::NewObject("Tag").Add<Misc::UITargetFollower>();
    follower.Target = Scenes::NewObject("Cat", {1, 0});
    follower.Offset = {0, 2, -5};
    const Vec2 goal{780, 1680};
    // Puts the tag `gap` to the right of its goal, runs one frame and returns the distance left.
    const auto gapAfterFrame = [&](float gap) {
        follower.Object().SetPosition(goal + Vec2{gap, 0});
        engine.Step();
        return glm::distance(follower.Object().Position(), goal);
    };
    // Below 300 the tag slides and half of 299 remains; 301 is far enough to jump. InstantMode
    // jumps over any gap, even 20.
    EXPECT_NEAR(gapAfterFrame(299), 149.5F, 0.01F);
    EXPECT_NEAR(gapAfterFrame(301), 0, 0.01F);
    follower.InstantMode = true;
    EXPECT_NEAR(gapAfterFrame(20), 0, 0.01F);

    // Without an offset the tag lies over the cat, so mapping it back to the world must give the
    // cat's x and y, at a depth of nearClip + 4.
    follower.Offset = {};
    follower.Positionate();
    EXPECT_NEAR(
        glm::distance(positioner.GetUIPositionInWorld(follower.Object()), Vec3(1, 0, camera.nearClip + 4)), 0,
        0.001F);
}

TEST(CanvasSizeSetter, FollowsTheFirstLayoutExactlyAndThenOnlyChangesOfTen) {
    TestEngine engine;
    SceneObject& canvas = NewRect({500, 900});
    auto& setter = NewRect({1, 40}).Add<Utils::CanvasSizeSetter>();
    setter.Canvas = canvas;
    setter.Rect = setter.Object();
    // The widths 500 and 503 are both taken. From 503, 512 is only 9 away and is ignored, while
    // 513 is 10 away and is followed. The height of 40 never changes.
    for (const auto& [canvasWidth, width] : {std::pair{500, 500}, {503, 503}, {512, 503}, {513, 513}}) {
        canvas.SetSize({canvasWidth, 900});
        engine.Step();
        EXPECT_EQ(setter.Rect->Size(), Vec2(width, 40));
    }
}

TEST(UnscaledTimeSetter, FeedsRealTimeThroughAPauseAndZeroInEditMode) {
    for (const bool isPlaying : {true, false}) {
        TestEngine engine{{.isPlaying = isPlaying}};
        Image& image = NewRect({1, 1}).Add<Image>();
        image.material = std::make_shared<Material>();
        // Starting from 9 proves that edit mode writes a zero rather than leaving the value alone.
        image.material->SetFloat("_UnscaledTime", 9);
        image.Object().Add<Utils::UnscaledTimeSetterToMaterial>().Targets = {image};
        Clock::SetTimeScale(0);
        engine.RunFor(2);
        EXPECT_NEAR(image.material->GetFloat("_UnscaledTime"), isPlaying ? 2 : 0, 0.001F);
    }
}

}  // namespace

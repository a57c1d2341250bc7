/*
 * Opens and closes windows under each animation and checks three things together: the events
 * raised, whether the button takes input, and what is visible. The fixture wires one window to a
 * panel, background, group and button, and gathers its events in a string. Unless a test sets
 * SlowTime to false, opening stops the clock, so fades have to run on unscaled time. The last two
 * tests cover editor behaviour and the fade adapter alone.
 */
#include "platform/editor/scene_store.h"
#include "platform/timing/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"
#include "utils/window/fade_adapter.h"
#include "utils/window/fading_animations.h"
#include "utils/window/general_window.h"
#include "utils/window/simple_animations.h"

#include <gmock/gmock.h>

namespace {

using namespace Utils::Window;

SceneObject& NewCanvas() { return Scenes::NewObject("Canvas").Add<Canvas>().Object(); }

Button& AddButton(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Button", Rect::At({0, 0}, {200, 200}));
    // The pointer finds the button through this image; without it CanReach and Tap would have
    // nothing to hit.
    object.Add<Image>().catchesPointer = true;
    return object.Add<Button>();
}

struct Windows : testing::Test {
    TestEngine engine;
    SceneObject& root = NewCanvas();
    SceneObject& background = root.AddChild("Background", Rect::Stretched());
    SceneObject& panel = root.AddChild("Panel", Rect::At({0, 0}, {600, 600}));
    Button& button = AddButton(panel);
    CanvasGroup& group = root.Add<CanvasGroup>();
    GeneralWindow& window = root.Add<GeneralWindow>();
    std::string events;

    Windows() {
        window.windowPanel = panel;
        window.background = background;
        window.group = group;
        window.Buttons = {button};
        // Closing before the listeners are added keeps these first events out of `events`, so each
        // test starts with an empty string.
        window.ForceClose();
        window.WindowOpening.Add(&window, [this] { events += "opening "; });
        window.WindowOpenEnd.Add(&window, [this] { events += "open "; });
        window.WindowClosing.Add(&window, [this] { events += "closing "; });
        window.WindowCloseEnd.Add(&window, [this] { events += "closed "; });
        engine.Step();
    }

    // An enabled button may still be out of the pointer's reach, so both are asked.
    bool TakesInput() const { return button.IsEnabled() && TestEngine::CanReach(button.Object()); }
    bool IsHidden() const { return !panel.IsShown() && !background.IsShown(); }

    FadeAdapter& AdaptToBackground() {
        background.Add<Image>();
        window.Adapter = background.Add<FadeAdapter>();
        return *window.Adapter;
    }
};

TEST_F(Windows, FadeInAndOutThroughTheirOwnPauseAndIgnoreRequestsMeanwhile) {
    button.Clicked.Add(&window, &Window::CloseWindow);
    // The window is already closed, so this request must leave no event behind.
    window.CloseWindow();
    window.OpenWindow();
    EXPECT_EQ(Clock::TimeScale(), 0);
    engine.RunFor(0.25F);
    // The fade slows towards its end: halfway through its 0.5 s it has reached 1 - 0.5 * 0.5 =
    // 0.75, where a linear one would be at 0.5.
    EXPECT_NEAR(group.alpha, 0.75F, 0.001F);
    EXPECT_FALSE(button.IsEnabled() || group.catchesPointer);
    // While a fade runs even the forced requests are dropped, so `events` shows one opening and
    // nothing else.
    for (const auto request :
         {&Window::OpenWindow, &Window::CloseWindow, &Window::ForceOpen, &Window::ForceClose})
        (window.*request)();
    engine.RunFor(0.25F);
    EXPECT_EQ(events, "opening open ");
    EXPECT_TRUE(background.IsShown());

    engine.Tap(button.Object());
    // Time runs again as soon as closing begins, while the panel is still fading out.
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_TRUE(!window.Opened && window.Animating && panel.IsShown());
    engine.RunFor(0.5F);
    EXPECT_EQ(events, "opening open closing closed ");
    EXPECT_TRUE(IsHidden() && !button.IsEnabled() && !window.Animating);
}

TEST_F(Windows, ForcedOpenAfterAFadeOutAreVisibleAndTakeInput) {
    // The fade leaves the group transparent and closed to the pointer, which ForceOpen must undo.
    window.HideWindow();
    engine.RunFor(0.5F);
    events.clear();
    window.ForceOpen();
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(TakesInput() && window.Opened);
    EXPECT_EQ(Clock::TimeScale(), 0);

    window.ForceClose();
    window.ForceClose();
    EXPECT_TRUE(IsHidden());
    EXPECT_EQ(Clock::TimeScale(), 1);
    // Forced changes raise only the starting events, never the end ones, and a repeated ForceClose
    // raises its event again.
    EXPECT_EQ(events, "opening closing closing ");
}

TEST_F(Windows, AreNotLeftLockedByAnAnimationThatEndsAtOnce) {
    window.SlowTime = false;
    // This animation reports its end from inside OpenWindow. The window must be locked before the
    // animation starts, or the lock would come last and stay.
    window.animation = InstantAnimationWindow::Instance(window);
    window.OpenWindow();
    EXPECT_TRUE(TakesInput());
    EXPECT_EQ(Clock::TimeScale(), 1);
    window.CloseWindow();
    EXPECT_TRUE(IsHidden());

    window.animation = CustomAnimation::Instance(
        window, [&] { panel.SetActive(true); }, [&] { events += "custom "; });
    window.OpenWindow();
    EXPECT_FALSE(TakesInput());
    // A custom animation does not report its own end: input stays off until this call. The closing
    // callback below makes no such call, so no "closed" follows "custom".
    window.OpenAnimationEnd();
    EXPECT_TRUE(TakesInput());
    window.CloseWindow();
    EXPECT_EQ(events, "opening open closing closed opening open closing custom ");
}

TEST_F(Windows, GrowFromHalfSizeByDefaultAndCloseAtOnce) {
    auto& plain = root.Add<Window>();
    // One object serves as both panel and background, and no group is set; the default animation
    // must manage without logging anything.
    plain.windowPanel = plain.background = panel;
    plain.OpenWindow();
    EXPECT_EQ(panel.Scale(), Vec2(0.5F));
    engine.RunFor(0.5F);
    EXPECT_EQ(panel.Scale(), Vec2(1));
    plain.CloseWindow();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_THAT(engine.log, testing::IsEmpty());

    EXPECT_EQ(plain.GetName(), "Canvas");
    plain.WindowName = "Shop";
    EXPECT_EQ(plain.GetName(), "Shop");
}

TEST_F(Windows, FadeAndScaleThroughTheAdapterRatherThanTheGroup) {
    FadeAdapter& adapter = AdaptToBackground();
    window.animation = FadeScaleAnimation::Instance(window, 0.8F, true);
    window.OpenWindow();
    EXPECT_EQ(panel.Scale(), Vec2(0));
    EXPECT_EQ(adapter.GetAlpha(), 0);
    engine.RunFor(0.5F);
    EXPECT_FLOAT_EQ(background.Get<Image>().color.a, 0.8F);

    window.CloseWindow();
    engine.RunFor(0.25F);
    // Closing follows the same slowing curve down from 0.8: a quarter is left halfway, 0.8 * 0.25
    // = 0.2. The panel keeps its full scale meanwhile.
    EXPECT_NEAR(adapter.GetAlpha(), 0.2F, 0.001F);
    EXPECT_EQ(panel.Scale(), Vec2(1));
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(Windows, BubbleInThreeStepsThatEndWithTheFadeOfEveryGroup) {
    FadeAdapter& adapter = AdaptToBackground();
    auto& extra = NewCanvas().Add<CanvasGroup>();
    auto bubble = FadeBubbleScaleAnimation::Instance(window);
    // Extra groups are added before the animation is moved into the window. A null one must be
    // skipped.
    bubble->ApplyAdditionalFade(&extra);
    bubble->ApplyAdditionalFade(nullptr);
    window.animation = std::move(bubble);
    engine.frameTime = 0.025F;
    window.OpenWindow();
    // At 0.025 s a frame, the scale rises to 1.05 in 4 frames, sinks to 0.975 in 8 and returns to
    // 1 in 3, 0.375 s in all. The first pair looks in halfway up, where the eased rise has covered
    // a quarter: 1 + 0.05 * 0.25 = 1.0125.
    for (const auto& [frames, scale] : {std::pair{2, 1.0125F}, {2, 1.05F}, {8, 0.975F}, {3, 1.0F}}) {
        EXPECT_TRUE(window.Animating && group.alpha < 1);
        engine.Step(frames);
        EXPECT_NEAR(panel.Scale().x, scale, 0.0001F);
        EXPECT_EQ(extra.alpha, group.alpha);
        // The window has both a group and an adapter here, and this animation fades the group and
        // leaves the adapter alone.
        EXPECT_EQ(adapter.GetAlpha(), 1);
    }
    EXPECT_TRUE(TakesInput());
}

TEST_F(Windows, StillOpenByBubbleWithNothingToFade) {
    window.group = nullptr;
    window.animation = FadeBubbleScaleAnimation::Instance(window);
    window.OpenWindow();
    // With nothing to fade the error is logged, but the end must still be reported or the window
    // would stay locked.
    engine.RunFor(0.4F);
    EXPECT_TRUE(engine.HasLogged("Group and Adapter is null"));
    EXPECT_TRUE(TakesInput());
}

TEST_F(Windows, LetGoOfAPressedButton) {
    window.ForceOpen();
    engine.Press(button.Object().Position());
    // An assertion, because the final check would pass without meaning if the press had never
    // registered.
    ASSERT_TRUE(button.IsPressed());
    window.ResetButtons();
    EXPECT_FALSE(button.IsPressed());
}

TEST(GeneralWindow, CollectsItsShownButtonsAndSavesOnlyInEditMode) {
    struct CountingStore : SceneStore {
        int saves = 0;
        void SaveScene(const SceneObject& /*object*/) override { ++saves; }
    };
    for (const bool isPlaying : {false, true}) {
        // Declared before the engine, which holds a pointer to it, so that it is destroyed after
        // it.
        CountingStore store;
        TestEngine engine{{.isPlaying = isPlaying}};
        CurrentBackends().sceneStore = &store;
        auto& window = Editor::Add<GeneralWindow>(NewCanvas());
        AddButton(window.Object()).Object().SetActive(false);
        const Ref<Button> shown = AddButton(window.Object());
        window.GetButtons();
        EXPECT_THAT(window.Buttons, testing::ElementsAre(shown));
        EXPECT_EQ(store.saves, isPlaying ? 0 : 1);
        EXPECT_EQ(window.windowPanel.Get(), isPlaying ? nullptr : &window.Object());
    }
}

TEST(FadeAdapter, HoldsActionsUntilCreatedFadesOnEngineTimeAndNeedsSomethingToFade) {
    TestEngine engine;
    const auto build = [](SceneObject& root) {
        auto& adapter = root.Add<FadeAdapter>();
        // The CanvasGroup is added only on the next line, so running this at once would find no
        // alpha to keep. Held until the object is created, it records 0.6.
        adapter.WhenReady([&adapter] { adapter.KeepDefaultAlpha(); });
        root.Add<CanvasGroup>().alpha = 0.6F;
    };
    auto& adapter = Template{"Veil", build}.Clone().Get<FadeAdapter>();
    adapter.WhenReady([&] { adapter.Fade(0, 1); });
    Clock::SetTimeScale(2);
    // At time scale 2, half a second completes the fade of 1 s. The default alpha stays 0.6
    // although the current one is 0.
    engine.RunFor(0.5F);
    EXPECT_EQ(adapter.Object().Get<CanvasGroup>().alpha, 0);
    EXPECT_EQ(adapter.DefaultAlpha(), 0.6F);

    auto& bare = Scenes::NewObject("Bare").Add<FadeAdapter>();
    EXPECT_THAT([&] { bare.SetAlpha(1); }, testing::ThrowsMessage<std::logic_error>("Not implemented"));
}

}  // namespace

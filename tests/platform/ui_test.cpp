/*
 * Sends taps, drags and raw pointer events through a test engine with a 1000 by 1000 screen and
 * checks which objects hear them, then checks layouts, text fitting and rich text parsing. Objects
 * placed at {0, 0} on the canvas are centred on the screen, so a press at the middle lands on
 * them. Presses are observed through Grip's record of calls in their order, or through the
 * fixture's count of button clicks.
 */
#include "platform/input/input_state.h"
#include "platform/probe.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layouts.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <utility>

using testing::ElementsAre;

namespace {

struct Grip : Behaviour, PressHandler, DragHandler {
    Trace heard;

    void OnPointerDown(const PointerEvent& /*event*/) override { heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent& /*event*/) override { heard.emplace_back("click"); }
    void OnBeginDrag(const PointerEvent& /*event*/) override { heard.emplace_back("begin"); }
    void OnEndDrag(const PointerEvent& /*event*/) override { heard.emplace_back("end"); }
};

struct UiTest : testing::Test {
    TestEngine engine{{.screen = {1000, 1000}}};
    SceneObject& canvas = Scenes::NewObject("Canvas");
    const Vec2 middle{500};
    int clicks = 0;

    UiTest() {
        canvas.Add<Canvas>();
        engine.Step();
    }

    // The image catches the pointer, which lets an object with a Button or Grip be hit.
    static SceneObject& Target(SceneObject& parent, Vec2 size = Vec2{100}) {
        SceneObject& object = parent.AddChild("Target", Rect::At({0, 0}, size));
        object.Add<Image>().catchesPointer = true;
        return object;
    }

    Button& Count(SceneObject& object) {
        auto& button = object.Add<Button>();
        button.Clicked.Add(&button, [this] { ++clicks; });
        return button;
    }
};

TEST_F(UiTest, APressBubblesUpFromTheTopmostHitOnly) {
    SceneObject& holder = canvas.AddChild("Holder", Rect::Stretched());
    Count(holder);
    Target(holder);
    // The holder has no image of its own: the tap hits its child and bubbles up to the holder's
    // button.
    engine.Tap(middle);
    EXPECT_EQ(clicks, 1);

    // The cover was added later and lies on top. A press on it bubbles to the canvas, its parent,
    // and not to the holder beside it.
    SceneObject& cover = Target(canvas);
    engine.Tap(middle);
    EXPECT_EQ(clicks, 1);
    // The group shuts out the pointer although the cover's own image still catches it, so the tap
    // reaches the target below.
    cover.Add<CanvasGroup>().catchesPointer = false;
    engine.Tap(middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, PointerUpReachesThePressedObjectHoweverThePressEnds) {
    SceneObject& item = Target(canvas);
    auto& grip = item.Add<Grip>();
    engine.Press(middle);
    // The object changes parents while held, and the pointer then leaves the screen, yet the
    // release must still reach it. The up comes before the end of the drag, and no click follows.
    item.SetParent(&Target(canvas, Vec2{10}));
    engine.GlideTo({-300, 2000});
    engine.Release();
    EXPECT_THAT(std::exchange(grip.heard, {}), ElementsAre("down", "begin", "up", "end"));

    engine.Press(middle);
    engine.CancelTouch();
    EXPECT_THAT(grip.heard, ElementsAre("down", "up"));
}

TEST_F(UiTest, ATapWithinOneFrameCountsAndASecondFingerDoesNot) {
    using enum InputEvent::Kind;
    auto& grip = Target(canvas).Add<Grip>();
    Input::SetMultiTouch(false);
    for (const InputEvent& event : {InputEvent{PointerDown, middle, 1}, InputEvent{PointerDown, {0, 0}, 2},
                                    InputEvent{PointerUp, {0, 0}, 2}, InputEvent{PointerUp, middle, 1}})
        engine.GetEngine().Feed(event);
    // All four events arrive before one step, and the press must show although its release is
    // already in. The second finger goes down and up in between and must leave no trace in the
    // record.
    engine.Step();
    EXPECT_TRUE(Input::WasPointerPressed());
    engine.Step(3);
    EXPECT_THAT(grip.heard, ElementsAre("down", "up", "click"));
}

TEST_F(UiTest, AButtonIgnoresAReleaseElsewhereAndMayReplaceItsListenersMidClick) {
    Button& button = Count(Target(canvas));
    engine.Drag(middle, {900, 900});
    EXPECT_EQ(clicks, 0);
    // This listener empties the list that is being called. The first tap still counts, and the
    // second finds no listener, so the total stays 1.
    button.Clicked.Add(&button, [&] { button.Clicked.Clear(); });
    engine.Tap(middle);
    engine.Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, AScrollViewCoastsStopsAtItsEndsAndClipsThePointer) {
    SceneObject& window = Target(canvas, Vec2{200});
    window.Add<ClipArea>();
    auto& scroll = window.Add<ScrollView>();
    scroll.content = Target(window, {200, 600});
    Count(*scroll.content);
    scroll.SetVerticalPosition(0);
    // The window spans 400 to 600 in height. Position 0 shows the content's bottom, so its 600
    // units reach from 400 to 1000.
    EXPECT_EQ(scroll.content->WorldBox().min.y, 400);
    // This point is on the content but outside the window, so clipping must keep the tap from the
    // button.
    engine.Tap({500, 800});

    engine.Press({500, 590});
    // The content can travel 600 - 200 = 400, so a drag of 180 makes about 0.45. Only coasting can
    // carry it on to 1, where it must stop exactly.
    engine.GlideTo({500, 410}, 0.1F);
    engine.Release();
    const float letGoAt = scroll.VerticalPosition();
    engine.RunFor(3);
    EXPECT_LT(letGoAt, 0.6F);
    EXPECT_EQ(scroll.VerticalPosition(), 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, LayoutsPlaceActiveChildrenByTheirPivots) {
    SceneObject& board = canvas.AddChild("Board", Rect::At({0, 0}, {400, 400}));
    auto& grid = board.Add<GridLayout>();
    grid.cellSize = Vec2{200};
    grid.startsAtBottom = true;
    for (int i = 0; i < 3; ++i) Target(board);

    SceneObject& row = canvas.AddChild("Row", Rect::At({0, 0}, {0, 100}));
    row.Add<StackLayout>(StackLayout::Axis::Row, 20).hugsContent = true;
    Target(row).SetPivot({0, 0});
    Target(row).SetActive(false);
    Target(row, {60, 40});
    engine.Step();

    // The board spans 300 to 700 both ways. Filled from the bottom, its second cell is centred on
    // (600, 400) and its third starts the upper row at (400, 600).
    EXPECT_EQ(board.Child(1).Position(), Vec2(600, 400));
    EXPECT_EQ(board.Child(2).Position(), Vec2(400, 600));
    // 100 + 20 + 60 = 180: the inactive child takes neither room nor a gap. The row therefore
    // starts at 410, where the first child's corner pivot lies, and the last is centred at 530 +
    // 30 = 560.
    EXPECT_EQ(row.Size().x, 180);
    EXPECT_EQ(row.Child(0).Position(), Vec2(410, 450));
    EXPECT_EQ(row.Child(2).Position(), Vec2(560, 500));
}

TEST_F(UiTest, TextShrinksOrWrapsToStayInItsBox) {
    auto& text =
        canvas.AddChild("Text", Rect::At({0, 0}, {300, 200})).Add<Text>("cats guard the wall all night");
    EXPECT_LT(text.FittedSize(), 30);
    // Without wrapping the line shrinks until it just fills the width. With wrapping it keeps its
    // full size of 40.
    EXPECT_NEAR(text.FittedWidth(), 300, 0.1);
    text.style.wraps = true;
    EXPECT_FLOAT_EQ(text.FittedSize(), 40);
    EXPECT_LE(text.FittedWidth(), 300);
}

TEST(RichText, ReadsTagsAndLeavesStrayBracketsAlone) {
    const Color green = Color::Hex(0x3EB300);
    // A bracket followed by another bracket stays a character. The last colour is never closed and
    // still applies to the c.
    EXPECT_THAT(ParseRichText("<sprite=0><<br><color=#3eb300>×</color>b<color=#3eb300>c"),
                ElementsAre(TextSymbol{.icon = 0}, TextSymbol{'<'}, TextSymbol{'\n'},
                            TextSymbol{.character = U'×', .color = green}, TextSymbol{'b'},
                            TextSymbol{.character = 'c', .color = green}));
}

}  // namespace

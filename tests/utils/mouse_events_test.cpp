/*
 * Tests how pointer state is read from touches, and which interface element counts as being under
 * the pointer. The reader takes its answers from the current engine, so an input or a step must
 * come before each question.
 */
#include "utils/mouse_events.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace {

using Utils::MouseEvents;

TEST(MouseEvents, FollowsTheFirstTouchAndTakesNoCancelForARelease) {
    TestEngine engine;
    const MouseEvents reader;
    const auto state = [&] {
        return std::array{reader.IsMousePressed(), reader.IsMouseMoving(), reader.IsMouseReleased()};
    };
    EXPECT_EQ(state(), (std::array{false, false, false}));
    engine.Press({10, 20});
    EXPECT_EQ(state(), (std::array{true, false, false}));
    EXPECT_EQ(reader.GetMousePosition(), Vec2(10, 20));
    engine.Step();
    // A frame after the press, the touch counts as moving even though it has not changed place.
    EXPECT_EQ(state(), (std::array{false, true, false}));
    engine.Release();
    EXPECT_EQ(state(), (std::array{false, false, true}));

    engine.Press({10, 20});
    engine.CancelTouch();
    // A cancelled touch ends without reporting a release, so nothing fires by accident.
    EXPECT_EQ(state(), (std::array{false, false, false}));
}

TEST(MouseEvents, OnlyTheTopmostElementIsUnderThePointer) {
    TestEngine engine;
    SceneObject& canvas = Scenes::NewObject("Canvas");
    canvas.SetRect({});
    canvas.Add<Canvas>();
    SceneObject& sheet = canvas.AddChild("Sheet", Rect::At({}, Vec2{400}));
    SceneObject& stamp = sheet.AddChild("Stamp", Rect::At({}, Vec2{50}));
    for (SceneObject* object : {&sheet, &stamp}) object->Add<Image>().catchesPointer = true;
    // The layer matters below: 100 units off the stamp, the sheet still catches the pointer but is
    // not on "UI", so IsPointerOverUIObject says no.
    stamp.layer = Layers::Named("UI");
    engine.Step(2);
    const MouseEvents reader;

    engine.Press(stamp.Position());
    EXPECT_TRUE(reader.IsMouseOver(stamp));
    EXPECT_FALSE(reader.IsMouseOver(sheet));
    // The sheet counts here although the stamp covers it. Passing the sheet as the second argument
    // turns the answer for the stamp to false.
    EXPECT_TRUE(reader.IsMouseOverUIForAny(sheet, {}));
    EXPECT_FALSE(reader.IsMouseOverUIForAny(stamp, {sheet}));
    EXPECT_TRUE(MouseEvents::IsPointerOverUIObject(stamp.Position()));
    EXPECT_FALSE(MouseEvents::IsPointerOverUIObject(stamp.Position() + 100.0F));

    engine.MoveTo({1, 1});
    // A null entry in the list is accepted and matches nothing.
    EXPECT_FALSE(reader.IsMouseOver({sheet, nullptr}));
}

}  // namespace

#include "utils/mouse_events.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer.h"

#include <algorithm>

namespace Utils {
namespace {

bool IsFirstTouch(Touch::Phase phase) {
    return !Input::Touches().empty() && Input::Touches()[0].phase == phase;
}

const SceneObject* TopmostAt(Vec2 screenPoint) {
    const auto hits = UiObjectsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace

const MouseEvents::Source MouseEvents::Mouse{
    .isPressed = Input::WasPointerPressed,
    .isMoving = Input::IsPointerHeld,
    .isReleased = Input::WasPointerReleased,
    .position = Input::PointerPosition,
};

const MouseEvents::Source MouseEvents::FirstTouch{
    .isPressed = [] { return IsFirstTouch(Touch::Phase::Began); },
    .isMoving = [] { return IsFirstTouch(Touch::Phase::Moved) || IsFirstTouch(Touch::Phase::Stationary); },
    .isReleased = [] { return IsFirstTouch(Touch::Phase::Ended); },
    .position =
        [] { return Input::Touches().empty() ? Input::PointerPosition() : Input::Touches()[0].position; },
};

MouseEvents::MouseEvents(bool isMobile) : _source(isMobile ? &FirstTouch : &Mouse) {}

bool MouseEvents::IsMouseOver(const SceneObject& object) const {
    return TopmostAt(GetMousePosition()) == &object;
}

bool MouseEvents::IsMouseOver(const std::vector<Ref<SceneObject>>& objects) const {
    const SceneObject* topmost = TopmostAt(GetMousePosition());
    return topmost != nullptr && std::ranges::count(objects, topmost, &Ref<SceneObject>::Get) > 0;
}

bool MouseEvents::IsMouseOverUIForAny(const SceneObject& target,
                                      const std::vector<Ref<SceneObject>>& mainPanel) const {
    const auto hits = UiObjectsAt(GetMousePosition());
    const auto isHit = [&](const SceneObject* object) { return std::ranges::count(hits, object) > 0; };
    return isHit(&target) && std::ranges::none_of(mainPanel, isHit, &Ref<SceneObject>::Get);
}

bool MouseEvents::IsPointerOverUIObject(Vec2 screenLocation) {
    const SceneObject* topmost = TopmostAt(screenLocation);
    return topmost != nullptr && topmost->layer.Includes(Layers::Named("UI"));
}

}  // namespace Utils

#pragma once

#include "platform/base/geometry.h"

#include <vector>

class SceneObject;

/// In screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// For behaviours. A press goes to the nearest object with a running handler, at or above what it hit.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press, wherever and however it ends.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The held pointer has left the object.
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// After pointer-up, when the release is on the pressed object and nothing was dragged.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For behaviours; found like a `PressHandler`. A drag begins once the held pointer has moved a little.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// After pointer-up.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// The mouse wheel turned over it; positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}
};

/// Every UI object that catches the pointer at this screen point, topmost first.
std::vector<SceneObject*> UiObjectsAt(Vec2 screenPoint);

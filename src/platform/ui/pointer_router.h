#pragma once

#include "platform/base/ref.h"
#include "platform/ui/pointer.h"

class InputState;

/// Turns each frame's pointer state into calls on press and drag handlers.
class PointerRouter {
public:
    void Route(const InputState& input);

private:
    void Press();
    void Move();
    void Release(bool cancelled);
    void Leave();

    PointerEvent _event;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _dragged;
    bool _isDragging = false;
    bool _hasLeft = false;
};

#pragma once

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

#include <vector>

class SceneObject;

namespace Utils {

struct DragConfiguration {
    int Milliseconds = 0;
    float Percent = 0;
};

/// Reads one pointer, the first touch or the mouse's left button, and tells what UI lies under it.
class MouseEvents {
public:
    explicit MouseEvents(bool isMobile = true);

    bool IsMousePressed() const { return _source->isPressed(); }
    /// Held down, whether or not it moves.
    bool IsMouseMoving() const { return _source->isMoving(); }
    bool IsMouseReleased() const { return _source->isReleased(); }
    Vec2 GetMousePosition() const { return _source->position(); }

    /// Only the topmost element under the pointer counts.
    bool IsMouseOver(const SceneObject& object) const;
    bool IsMouseOver(const std::vector<Ref<SceneObject>>& objects) const;
    /// `target` is under the pointer at any depth, and none of `mainPanel` is.
    bool IsMouseOverUIForAny(const SceneObject& target, const std::vector<Ref<SceneObject>>& mainPanel) const;
    /// The topmost element at this point lies on the layer "UI".
    static bool IsPointerOverUIObject(Vec2 screenLocation);

private:
    struct Source {
        bool (*isPressed)();
        bool (*isMoving)();
        bool (*isReleased)();
        Vec2 (*position)();
    };

    static const Source Mouse;
    static const Source FirstTouch;

    const Source* _source;
};

}  // namespace Utils

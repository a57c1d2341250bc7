#pragma once

#include "platform/scene/behaviour.h"

namespace Utils {

/// Base of the behaviours that stand for a UI rectangle.
class UIRectBase : public Behaviour {
public:
    /// An object is its own rectangle, so there is nothing to look up.
    SceneObject& Rect() const { return Object(); }
};

}  // namespace Utils

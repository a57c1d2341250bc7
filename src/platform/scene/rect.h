#pragma once

#include "platform/base/geometry.h"

/// How a UI object sits in its parent's rectangle. Anchors and pivot are fractions from the lower left.
struct Rect {
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// Added to the span between the anchors; so the size itself while the anchors coincide.
    Vec2 size{100};

    /// A fixed size, pinned to one point of the parent.
    static Rect At(Vec2 position, Vec2 size, Vec2 anchor = Vec2{0.5F}, Vec2 pivot = Vec2{0.5F}) {
        return {anchor, anchor, pivot, position, size};
    }

    /// The parent's whole rectangle, less `inset` on every side.
    static Rect Stretched(Vec2 inset = Vec2{0}) {
        return {Vec2{0}, Vec2{1}, Vec2{0.5F}, Vec2{0}, inset * -2.0F};
    }

    bool operator==(const Rect&) const = default;
};

namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5F, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5F}, Centre{0.5F, 0.5F}, Right{1, 0.5F};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5F, 0}, BottomRight{1, 0};
}  // namespace Anchor

#pragma once

#include "platform/base/geometry.h"

#include <span>
#include <vector>

namespace Utils::OutlineVertices {

/// The hull's corners, counter-clockwise from the leftmost (of several, the lowest). Sorts `points`
/// by x and then y. Throws for fewer than three.
std::vector<Vec2> GetConvexHull(std::span<Vec2> points);

/// Positive when the path from `o` through `a` to `b` turns counter-clockwise.
float Cross(Vec2 o, Vec2 a, Vec2 b);

}  // namespace Utils::OutlineVertices

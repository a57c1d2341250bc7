/*
 * Builds a convex hull from sorted points in two sweeps, left to right for the lower chain and
 * back for the upper.
 */
#include "utils/math/outline_vertices.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Utils::OutlineVertices {

std::vector<Vec2> GetConvexHull(std::span<Vec2> points) {
    if (points.size() < 3)
        throw std::invalid_argument("At least three points are required to compute the convex hull");
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair{point.x, point.y}; });

    std::vector<Vec2> hull;
    const auto extend = [&hull](Vec2 point, std::size_t settled) {
        // Points on a straight edge go too: (0,0), (1,0), (2,0) loses its middle. As settled is at
        // least 1, two corners exist whenever Cross is called.
        while (hull.size() > settled && Cross(hull[hull.size() - 2], hull.back(), point) <= 0)
            hull.pop_back();
        hull.push_back(point);
    };
    for (const Vec2& point : points) extend(point, 1);
    const std::size_t lowerChain = hull.size();
    // This sweep adds the rightmost point again; the next point pops that copy, since its cross
    // product is 0.
    std::for_each(points.rbegin(), points.rend(), [&](Vec2 point) { extend(point, lowerChain); });
    hull.pop_back();  // The upper chain ends where the lower one began.
    return hull;
}

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

}  // namespace Utils::OutlineVertices

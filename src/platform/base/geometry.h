#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class Vector> Vector Direction(Vector v) {
    const float length = glm::length(v);
    return length > 0.00001F ? v / length : Vector{0};
}

/// Angles are degrees, counter-clockwise from +x.
inline float AngleOf(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }

inline Vec2 DirectionAt(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Steps towards `to` without overshooting it. A negative step backs away.
inline Vec2 StepTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance == 0 || distance <= step ? to : from + (to - from) / distance * step;
}

/// An axis-aligned rectangle.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5F, centre + size * 0.5F}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5F; }
    /// The point at `fraction` of each side, counted from `min`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box&) const = default;
};

/// A 2-D affine map, kept as the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine Of(Vec2 position, Vec2 scale = Vec2{1}, float degrees = 0) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : DirectionAt(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 operator()(Vec2 point) const { return x * point.x + y * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// How much the map stretches each axis, without sign.
    Vec2 Stretch() const { return {glm::length(x), glm::length(y)}; }

    /// A map that flattens the plane has no inverse: every point then goes back to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse(origin);
        return inverse;
    }

    Box BoundsOf(const Box& box) const {
        const Vec2 size = box.Size();
        return Box::Around((*this)(box.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
    }
};

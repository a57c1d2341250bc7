#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/editor/shapes.h"

#include <string>
#include <utility>
#include <variant>
#include <vector>

/// A drawing aid for designers. The game never shows one.
struct Marker {
    struct Segment {
        Vec3 from;
        Vec3 to;
    };
    struct Sphere {
        Vec3 centre;
        float radius;
        bool isSolid = false;
    };
    struct WireBox {
        Vec3 centre;
        Vec3 size;
    };
    /// Between the centres of its two caps.
    struct WireCapsule {
        Vec3 from;
        Vec3 to;
        float radius;
    };
    /// From the origin along +z.
    struct Frustum {
        float fieldOfView;
        float nearClip;
        float farClip;
        float aspect;
    };
    struct Label {
        Vec3 position;
        std::string text;
    };
    using Figure = std::variant<Segment, Sphere, WireBox, WireCapsule, WireMesh, Frustum, Label>;

    /// From the figure's coordinates to the world's.
    struct Space {
        Affine plane;
        float depth = 0;
    };

    Figure figure;
    Color color;
    Space space;
};

/// Adds markers to a list. It starts white, in world space.
class MarkerPen {
public:
    Color color;
    Marker::Space space;

    explicit MarkerPen(std::vector<Marker>& markers) : _markers(markers) {}

    void Draw(Marker::Figure figure) { _markers.push_back({std::move(figure), color, space}); }

private:
    std::vector<Marker>& _markers;
};

#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

#include <array>
#include <vector>

// Collider shapes as plain data, in their object's own units. Markers show them; physics ignores them.

struct WireMesh {
    std::vector<Vec3> vertices;
    /// Indices into `vertices`.
    std::vector<std::array<int, 3>> triangles;
};

struct BoxShape : Behaviour {
    Vec3 centre{0};
    Vec3 size{1};
};

struct SphereShape : Behaviour {
    float radius = 0.5F;
};

struct CapsuleShape : Behaviour {
    Vec3 centre{0};
    /// A unit vector.
    Vec3 axis{0, 1, 0};
    /// From tip to tip.
    float height = 2;
    float radius = 0.5F;
};

struct MeshShape : Behaviour {
    WireMesh mesh;
};

struct PolygonShape : Behaviour {
    /// The last corner joins the first.
    std::vector<Vec2> path;
};

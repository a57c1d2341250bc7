/*
 * Draws a line or a sphere around its object's world position, and offers a static helper that
 * approximates an arc with straight segments. The object's own scale has no effect on the size.
 */
#include "utils/developer/gizmo_drawer.h"

#include "platform/base/random.h"

namespace Utils {

void GizmoDrawer::DrawAngledSphere(MarkerPen& pen, Vec3 position, float radius, float startAngle,
                                   float endAngle) {
    constexpr int Segments = 50;
    const auto point = [&](int index) {
        // The ends are met exactly at index 0 and 50. An arc from 0 to 90 degrees advances by 1.8
        // degrees a step.
        const float angle =
            glm::radians(glm::mix(startAngle, endAngle, static_cast<float>(index) / Segments));
        return position + Vec3{std::sin(angle), std::cos(angle), 0} * radius;
    };
    for (int index = 0; index < Segments; ++index) pen.Draw(Marker::Segment{point(index), point(index + 1)});
}

void GizmoDrawer::OnDrawMarkers(MarkerPen& pen) {
    const Vec3 position = Object().Position3();
    // The line reaches this far to both sides, so a Radius of 2 draws a length of 4.
    const Vec3 reach{Radius, 0, 0};
    pen.color = Color;
    if (Type == GizmoType::Line)
        pen.Draw(Marker::Segment{position - reach, position + reach});
    else
        pen.Draw(Marker::Sphere{position, Radius, Type == GizmoType::Sphere});
}

void GizmoDrawer::OnReset() {
    RandomStream& random = CosmeticRandom();
    Color = {random.Float(0, 1), random.Float(0, 1), random.Float(0, 1), 1};
}

}  // namespace Utils

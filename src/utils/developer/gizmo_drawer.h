#pragma once

#include "platform/editor/editor.h"

namespace Utils {

enum class GizmoType { Sphere = 0, Line = 1, WireSphere = 2 };

/// Marks its object's place for the designers.
class GizmoDrawer : public Behaviour, public MarkerSource, public ResetHandler {
public:
    float Radius = 2;
    ::Color Color;
    GizmoType Type = GizmoType::Sphere;

    /// An arc in the x-y plane. Its angles are degrees from +y towards +x.
    static void DrawAngledSphere(MarkerPen& pen, Vec3 position, float radius, float startAngle,
                                 float endAngle);

    void OnDrawMarkers(MarkerPen& pen) override;
    void OnReset() override;
};

}  // namespace Utils

#pragma once

#include "platform/editor/editor.h"

class Camera;

namespace Utils {

/// Outlines one shape of its object, or its camera's view. It looks for them at its first drawing only.
class ColliderDisplayer : public Behaviour, public MarkerSource {
public:
    ::Color Color{0, 1, 0, 1};

    /// `from` and `to` are the centres of the two caps.
    static void DrawWireCapsule(MarkerPen& pen, Vec3 from, Vec3 to, float radius);

    void OnDrawMarkers(MarkerPen& pen) override;

private:
    void FindShapes();
    void DrawCapsule(MarkerPen& pen) const;
    void DrawView(MarkerPen& pen) const;

    Ref<BoxShape> _boxCollider;
    Ref<SphereShape> _sphereCollider;
    Ref<CapsuleShape> _capsuleCollider;
    Ref<MeshShape> _meshCollider;
    Ref<Camera> _camera;
    bool _set = false;
};

}  // namespace Utils

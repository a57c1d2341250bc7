/*
 * Draws the outline of a single shape as a marker. The first drawing fills the references through
 * FindShapes, and later ones reuse them. OnDrawMarkers sets the pen's colour and space before it
 * picks a shape, and the helpers draw in that space or adjust it first.
 */
#include "utils/developer/collider_displayer.h"

#include "platform/render/camera.h"

#include <algorithm>
#include <utility>

namespace Utils {

void ColliderDisplayer::DrawWireCapsule(MarkerPen& pen, Vec3 from, Vec3 to, float radius) {
    pen.Draw(Marker::WireCapsule{from, to, radius});
}

void ColliderDisplayer::OnDrawMarkers(MarkerPen& pen) {
    if (!std::exchange(_set, true)) FindShapes();
    const SceneObject& object = Object();
    pen.color = Color;
    pen.space = {object.ToWorld(), object.Position3().z};

    // A box beats a mesh or a sphere, yet a capsule or a camera beats the box: an object with a
    // box and a capsule shows the capsule.
    if (_meshCollider && !_boxCollider) {
        pen.Draw(_meshCollider->mesh);
    } else if (_sphereCollider && !_boxCollider) {
        pen.space = {};  // An uneven scale must not squash it.
        // With the space reset, position and radius must be in world units. The x stretch alone
        // sets the size: a radius of 0.5 at an x stretch of 2 is drawn as 1.
        pen.Draw(Marker::Sphere{object.Position3(), _sphereCollider->radius * object.ToWorld().Stretch().x});
    } else if (_capsuleCollider) {
        DrawCapsule(pen);
    } else if (_camera) {
        DrawView(pen);
    } else if (_boxCollider) {
        pen.Draw(Marker::WireBox{_boxCollider->centre, _boxCollider->size});
    }
}

void ColliderDisplayer::FindShapes() {
    _boxCollider = Object().Find<BoxShape>();
    _sphereCollider = Object().Find<SphereShape>();
    _capsuleCollider = Object().Find<CapsuleShape>();
    _meshCollider = Object().Find<MeshShape>();
    _camera = Object().Find<Camera>();
}

void ColliderDisplayer::DrawCapsule(MarkerPen& pen) const {
    const CapsuleShape& capsule = *_capsuleCollider;
    // Half the straight part: a height of 4 and a radius of 1 put the caps' centres 1 from the
    // middle. A height below two radii gives 0, so both caps share one centre.
    const Vec3 toCap = capsule.axis * std::max(capsule.height / 2 - capsule.radius, 0.0F);
    DrawWireCapsule(pen, capsule.centre - toCap, capsule.centre + toCap, capsule.radius);
}

void ColliderDisplayer::DrawView(MarkerPen& pen) const {
    const Camera& camera = *_camera;
    // A camera's view does not grow with its object's scale.
    pen.space.plane = Affine::Of(Object().Position(), Vec2{1}, AngleOf(Object().ToWorld().x));
    if (camera.isPerspective) {
        pen.Draw(Marker::Frustum{camera.fieldOfView, camera.nearClip, camera.farClip, Camera::Aspect()});
    } else {
        const float depth = camera.farClip - camera.nearClip;
        // The box is centred between the clip planes: 1 and 11 give a depth of 10 and a centre at
        // z 6.
        pen.Draw(Marker::WireBox{{0, 0, camera.nearClip + depth / 2}, {camera.View().Size(), depth}});
    }
}

}  // namespace Utils

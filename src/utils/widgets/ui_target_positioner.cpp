#include "utils/widgets/ui_target_positioner.h"

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace _Scripts::Utils {  // NOLINT(bugprone-reserved-identifier)

Vec2 UITargetPositioner::GetTargetPosition(const SceneObject& target, Vec3 offset) const {
    // The camera is orthographic, so a target behind it lands where it would in front.
    return _camera->WorldToScreen(target.Position() + Vec2{offset});
}

Vec3 UITargetPositioner::GetUIPositionInWorld(const SceneObject& target) const {
    constexpr float Distance = 4;
    const Camera::Ray ray = _camera->RayThrough(target.Position());
    return ray.origin + ray.direction * Distance;
}

void UITargetPositioner::OnFirstFrame() { _camera = Camera::Main(); }

}  // namespace _Scripts::Utils

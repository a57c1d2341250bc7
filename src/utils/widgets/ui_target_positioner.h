#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

class Camera;

namespace _Scripts::Utils {  // NOLINT(bugprone-reserved-identifier)

/// Converts between world objects and screen points, through the main camera.
class UITargetPositioner : public Behaviour {
public:
    static inline Ref<UITargetPositioner> Instance;

    Vec2 GetTargetPosition(const SceneObject& target, Vec3 offset) const;
    /// A point a little in front of the camera, behind the UI object `target`.
    Vec3 GetUIPositionInWorld(const SceneObject& target) const;

protected:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

private:
    Ref<Camera> _camera;
};

}  // namespace _Scripts::Utils

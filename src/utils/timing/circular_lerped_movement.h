#pragma once

#include "platform/timing/tween.h"

namespace Utils::HelperScripts::Utils {

struct MovementInfo {
    float Duration = 0;
    float Delay = 0;
    /// Passes above the straight path instead of below it.
    bool FromTop = false;
};

/// Moves an object along an arc, from where it is now to the world position `to`. The arc's centre is
/// shifted up or down by the screen's height over `screenPart`.
namespace CircularLerpedMovement {

/// Before the shift, the centre is the sum of both ends times `centerPoint`.
Tween MoveCircularUI(SceneObject& target, Vec3 to, MovementInfo info, float screenPart = 5,
                     float centerPoint = 0.5F);
Tween MoveCircularUI(SceneObject& target, Vec3 to, MovementInfo info, float screenPart, Vec3 center);

}  // namespace CircularLerpedMovement

}  // namespace Utils::HelperScripts::Utils

#include "utils/timing/circular_lerped_movement.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace Utils::HelperScripts::Utils::CircularLerpedMovement {
namespace {

/// Turns the shorter way round while the length changes evenly.
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    const Vec3 from = Direction(a);
    const Vec3 to = Direction(b);
    const float sine = glm::length(glm::cross(from, to));
    // On one line with the centre, neither way round is the shorter one.
    constexpr float InLine = 0.001F;
    if (sine < InLine) return glm::mix(a, b, t);

    const float angle = std::atan2(sine, glm::dot(from, to));
    const Vec3 direction = (from * std::sin((1 - t) * angle) + to * std::sin(t * angle)) / sine;
    return direction * glm::mix(glm::length(a), glm::length(b), t);
}

}  // namespace

Tween MoveCircularUI(SceneObject& target, Vec3 to, MovementInfo info, float screenPart, float centerPoint) {
    return MoveCircularUI(target, to, info, screenPart, (target.Position3() + to) * centerPoint);
}

Tween MoveCircularUI(SceneObject& target, Vec3 to, MovementInfo info, float screenPart, Vec3 center) {
    const float lift = Screen::Size().y / screenPart;
    center.y += info.FromTop ? -lift : lift;
    const auto place = [&target, start = target.Position3(), to, center](float t) {
        // Rounding would miss the two ends by a hair.
        if (t == 0 || t == 1) return target.SetPosition3(t == 0 ? start : to);
        target.SetPosition3(center + Slerp(start - center, to - center, t));
    };
    return Tween::Value(target, 0, 1, info.Duration, place).Delay(info.Delay);
}

}  // namespace Utils::HelperScripts::Utils::CircularLerpedMovement

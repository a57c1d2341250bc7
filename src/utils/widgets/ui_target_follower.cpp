/*
 * Moves a UI object each frame towards the screen point that the positioner gives for its target.
 * `Init` must have fetched the positioner before a goal can be computed.
 */
#include "utils/widgets/ui_target_follower.h"

#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"

#include <algorithm>
#include <utility>

namespace Misc {
namespace {

/// In screen pixels.
constexpr float InstantMoveThreshold = 300;
// Per second: a frame of 0.02 seconds closes 0.32 of the gap.
constexpr float CatchUpRate = 16;

}  // namespace

void UITargetFollower::Init() {
    if (!std::exchange(_inited, true)) _targetPositioner = _Scripts::Utils::UITargetPositioner::Instance;
}

void UITargetFollower::Positionate() {
    Init();
    Object().SetPosition3(Goal());
}

void UITargetFollower::OnFrame() {
    const Vec3 position = Object().Position3();
    const Vec3 goal = Goal();
    const bool slides = !InstantMode && glm::distance(position, goal) <= InstantMoveThreshold;
    // The limit makes a frame longer than 1/16 of a second land on the goal instead of
    // overshooting it.
    const float share = std::clamp(Clock::FrameTime() * CatchUpRate, 0.0F, 1.0F);
    Object().SetPosition3(slides ? glm::mix(position, goal, share) : goal);
}

Vec3 UITargetFollower::Goal() const { return {_targetPositioner->GetTargetPosition(*Target, Offset), 0}; }

}  // namespace Misc

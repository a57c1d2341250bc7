/*
 * Moves its object relative to the target when the distance differs from the one last applied.
 */
#include "utils/developer/distance_tool.h"

namespace Utils {

void DistanceTool::DistanceChanged() {
    Object().SetPosition3(Target->Position3() + Vec3{0, PreferredDistance, 0});
    _placedAt = PreferredDistance;
}

void DistanceTool::OnValuesChanged() {
    if (PreferredDistance != _placedAt) DistanceChanged();
}

}  // namespace Utils

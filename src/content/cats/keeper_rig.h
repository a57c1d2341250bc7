#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

/// Adds the child who keeps the cats, placed and scaled like a cat's rig. Triggers: "Idle", and the cheers
/// "Attack_1", "Attack_2" and "Attack_3", each of which ends in "Idle".
Animator& AddKeeperRig(SceneObject& parent, float scale = 1);

#pragma once

#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

/// Has every picture of `model` drawn in front of the figures that stand higher on the field than `unit`.
void SortByHeight(SceneObject& unit, const SceneObject& model);

/// For the hit moment of an attack clip: calls the `AnimationEventHandler` of the model under `rotator`.
Action StrikeRelay(SceneObject& rotator);

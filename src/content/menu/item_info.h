#pragma once

#include "platform/scene/scene_object.h"

/// The sheet that a tap on a cat of the grid opens.
void AddItemInfo(SceneObject& layer);

/*
 * Declares one builder, which BuildMenus calls with the menu band.
 */
#pragma once

#include "platform/scene/scene_object.h"

void AddCollection(SceneObject& layer);

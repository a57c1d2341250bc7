#pragma once

#include "platform/scene/scene_object.h"

class Image;

/// The page that a roster card opens. Returns its upgrade button.
Image& AddCatPage(SceneObject& layer);

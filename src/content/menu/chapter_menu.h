#pragma once

#include "platform/scene/scene_object.h"

#include <span>

class MainMenuUI;

/// `sceneries` are the battlefields of the five chapters, in order.
MainMenuUI& AddChapterMenu(SceneObject& layer, std::span<const Ref<SceneObject>> sceneries);

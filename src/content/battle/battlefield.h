#pragma once

#include "platform/base/ref.h"

#include <vector>

class SceneObject;
struct Stage;

/// The world under the interface: scenery, weather, the base, and all that the enemies are made from.
/// Returns the scenery of each chapter.
std::vector<Ref<SceneObject>> BuildBattlefield(Stage& stage);

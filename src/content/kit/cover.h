#pragma once

#include "platform/scene/scene_object.h"

namespace Kit {

/// A shade over a push button, hidden at first, that marks it unavailable. Presses pass through it.
SceneObject& Cover(SceneObject& button);

}  // namespace Kit

#pragma once

#include "platform/scene/scene_object.h"

class Image;
struct Stage;

/// Fills `slot` with the basket's two looks, and builds the dialog that unlocks it. Returns the locked
/// look, a button whose child 0 is its padlock.
Image& BuildSaveSlot(Stage& stage, SceneObject& slot);

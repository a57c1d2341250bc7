#pragma once

#include "platform/scene/scenes.h"

/// The first scene: the loading screen and the version wipe.
SceneDefinition BootScene();

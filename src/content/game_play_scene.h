#pragma once

#include "platform/scene/scenes.h"

struct Balance;

/// The scene that holds the menu and the battle. Every load of it reads `balance` anew.
SceneDefinition GamePlayScene(const Balance& balance);

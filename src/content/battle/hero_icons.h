#pragma once

#include "core/records/enums.h"

class Hero;

/// Gives a hero the attack icon and the ultimate button that it moves into the HUD.
void AddHeroIcons(Hero& hero, ItemType type);

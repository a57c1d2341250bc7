#pragma once

#include "support/test_game.h"

/// A game whose one wave is the shipped wave with the most enemies, against a late squad and a wall that
/// cannot fall, with no card offers to pause it.
GameOptions BusiestWaveOptions();
void StartBusiestWave(TestGame& game);

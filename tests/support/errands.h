#pragma once

#include "support/test_engine.h"

/// What a player does in the menus between battles, by pointer. Each errand starts and ends on the
/// battle tab, and is false when there was nothing to do.
namespace Errands {

/// Turns the pages to that chapter.
void ShowChapter(TestEngine& game, int level);
/// Those of the chapter on show.
bool OpenChests(TestEngine& game);
bool UpgradeCat(TestEngine& game);
bool TakeGift(TestEngine& game);
bool BuyTalent(TestEngine& game);

}  // namespace Errands

/*
 * Builds saves for later stages of the game by adding progress to a veteran's save, the finished
 * one being the mid-game one taken a chapter further.
 */
#include "support/saves.h"

#include "support/test_game.h"

PreferenceValues MidGameSave(int level) {
    // In chapter 2 the save slot is still to be shown.
    PreferenceValues save = VeteranSave(level, {{"MoneyAmount", 400.0F * static_cast<float>(level)},
                                                {"IsItemSaveComplete", level > 2 ? 1 : 0}});
    save.erase(fmt::format("AttemptCountOfSpecificLevel{}", level));
    // Level 3 marks chapters 1 and 2 under three keys each, such as "LevelClearance50 2".
    for (int won = 1; won < level; ++won)
        for (const char* chest : {"", "50", "100"}) save[fmt::format("LevelClearance{} {}", chest, won)] = 1;
    for (const ItemType kind : CatKinds()) {
        save[fmt::format("ItemCardAmount{}", NameOf(kind))] = 3 * level;
        save[fmt::format("IsCatCreated{}1", NameOf(kind))] = 1;
    }
    return save;
}

PreferenceValues FinishedSave() {
    // One past the last chapter, so that the loop over won chapters covers them all.
    PreferenceValues save = MidGameSave(static_cast<int>(ShippedBalance().levels.size()) + 1);
    save["MoneyAmount"] = 50000.0F;
    return save;
}

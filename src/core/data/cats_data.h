#pragma once

#include "core/records/enums.h"

/// The stored cards, card level and collection state of each kind of cat.
class CatsData {
public:
    /// The card level: never below 1, and with no upper bound.
    static int GetItemLevel(ItemType type);
    static void LevelUpItem(ItemType type);
    static int GetCardAmount(ItemType type);
    /// A negative amount spends cards.
    static void AddCard(ItemType type, int amount);

    static int GetCardAmountToUpgrade(ItemType type);
    static int GetItemCost(ItemType type);
    static bool CanIUpgradeItem(ItemType type);
    static bool AnyCatToUpgrade();

    /// True only while the cat's gift is still waiting.
    static bool IsCatCreated(ItemType type, int level);
    static bool IsCatLocked(ItemType type, int level);
    static void CatCreated(ItemType type, int level);
    static void GiftGetted(ItemType type, int level);
    static bool IsAnyGiftToCollect();
};

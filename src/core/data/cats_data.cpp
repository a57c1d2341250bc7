/*
 * Keeps cards, card levels and collection states in the preference store, under keys built from
 * the cat's name. Upgrade prices come from tables on the cats panel, looked up by the current card
 * level, so that panel must exist before a price is asked for. A collection entry goes from locked
 * to waiting in CatCreated and on to taken in GiftGetted.
 */
#include "core/data/cats_data.h"

#include "core/data/money_data.h"
#include "core/data/stored.h"
#include "core/instances.h"
#include "core/records/lookup.h"
#include "platform/storage/preferences.h"
#include "screens/cats/cats_panel_ui.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// The stored states of an entry of the collection.
constexpr int Locked = 0;
// These numbers lie in the player's store, so changing one changes the meaning of saved
// collections.
constexpr int GiftWaiting = 1;
constexpr int GiftTaken = 2;

std::string CardLevelKey(ItemType type) { return fmt::format("ItemLevel{}", NameOf(type)); }
std::string CardsKey(ItemType type) { return fmt::format("ItemCardAmount{}", NameOf(type)); }
std::string CollectionKey(ItemType type, int level) {
    return fmt::format("IsCatCreated{}{}", NameOf(type), level);
}

}  // namespace

int CatsData::GetItemLevel(ItemType type) { return Stored::Ordinal(CardLevelKey(type)); }
// Raises the level and takes no payment. Prices follow the current level, so read them before this
// call, or they are those of the next upgrade.
void CatsData::LevelUpItem(ItemType type) { Preferences::SetInt(CardLevelKey(type), GetItemLevel(type) + 1); }
int CatsData::GetCardAmount(ItemType type) { return Stored::Count(CardsKey(type)); }
void CatsData::AddCard(ItemType type, int amount) { Stored::AddTo(CardsKey(type), amount); }

int CatsData::GetCardAmountToUpgrade(ItemType type) {
    return EntryForLevel(Instances::Instance->_CatsPanelUI->_catsUpgradeCardAmount, GetItemLevel(type));
}

int CatsData::GetItemCost(ItemType type) {
    return EntryForLevel(Instances::Instance->_CatsPanelUI->_catsUpgradeCardCost, GetItemLevel(type));
}

bool CatsData::CanIUpgradeItem(ItemType type) {
    return MoneyData::IsEnough(GetItemCost(type)) && GetCardAmount(type) >= GetCardAmountToUpgrade(type);
}

bool CatsData::AnyCatToUpgrade() { return std::ranges::any_of(MembersOf<ItemType>(), CanIUpgradeItem); }

bool CatsData::IsCatCreated(ItemType type, int level) {
    return Preferences::GetInt(CollectionKey(type, level)) == GiftWaiting;
}

bool CatsData::IsCatLocked(ItemType type, int level) {
    return Preferences::GetInt(CollectionKey(type, level)) == Locked;
}

void CatsData::CatCreated(ItemType type, int level) {
    // Only a locked entry changes, so meeting the same cat again can't bring back a gift already
    // taken.
    if (IsCatLocked(type, level)) Preferences::SetInt(CollectionKey(type, level), GiftWaiting);
}

void CatsData::GiftGetted(ItemType type, int level) {
    // Writes the final state whatever the entry held before.
    Preferences::SetInt(CollectionKey(type, level), GiftTaken);
}

bool CatsData::IsAnyGiftToCollect() {
    // Levels run from 1 up to and including MaxCatLevel, and the search ends at the first waiting
    // gift.
    for (const ItemType type : MembersOf<ItemType>())
        for (int level = 1; level <= MaxCatLevel; ++level)
            if (IsCatCreated(type, level)) return true;
    return false;
}

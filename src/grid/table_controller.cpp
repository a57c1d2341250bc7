/*
 * Keeps the table stocked with offers. OnCreate trims the definitions to the unlocked level and
 * builds the lists that random draws use: kinds by category, and a bag of categories. The game's
 * start and each wave's end lead to SpawnBeforeWave, which places a scripted set or an unscripted
 * fill, while rerolls outside the tutorial step go straight to SpawnItems. There, special offers
 * take places first and DrawOffer fills the rest. The miss counts carry over from fill to fill and
 * force a category that has stayed away too long.
 */
#include "grid/table_controller.h"

#include "core/audio/sounds.h"
#include "core/data/level_data.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_manager.h"
#include "grid/grid_panel_ui.h"
#include "grid/item.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Cell_1X1 is entered this many times in its category's list, so beside two other kinds it holds 5
// of the 7 entries.
constexpr std::size_t SingleCellWeight = 5;
constexpr int RewardedCopyLevel = 3;

// The tutorial steps that have scripted offers.
constexpr int PlacingStage = 0;
constexpr int MergingStage = 4;
constexpr int FirstWaveStage = 9;

void PlayClick() { Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium); }

bool Roll(std::span<const ItemSpawnChanceInfo> chances, ItemsSpawnType type) {
    // All entries of one type share this roll, so they do not add up: chances of 10 and 30 act as
    // 30, not 40.
    const float roll = Random().Float(0, 100);
    // A roll can be exactly 0, which must not beat "never".
    return std::ranges::any_of(chances, [&](const ItemSpawnChanceInfo& info) {
        return info.Type == type && info.Chance > 0 && roll <= info.Chance;
    });
}

}  // namespace

void TableController::OnCreate() {
    EventsManager::OnWaveStart.Add(this, [this](int wave) { _currentWave = wave; });
    // Kinds outside the map, such as those trimmed for the level, are not queued, because
    // Definition would throw on them later.
    EventsManager::OnItemUpgrade.Add(this, [this](ItemType kind) {
        if (_itemTypeMap.contains(kind) && std::ranges::count(_upgradedCatsList, kind) == 0)
            _upgradedCatsList.push_back(kind);
    });
    EventsManager::OnGameStart.Add(this, &TableController::SpawnBeforeWave);
    EventsManager::OnWaveEnd.Add(this, &TableController::SpawnBeforeWave);

    LevelData::SetLevel(LevelData::AvaibleLevel());
    // Level 1 passes both tests and loses the last two definitions; level 2 loses one. This has to
    // precede the loops below, or locked kinds would enter the draw.
    if (LevelData::Level() < 3) _itemDefinitions.pop_back();
    if (LevelData::Level() < 2) _itemDefinitions.pop_back();

    for (const ItemDefinition* definition : _itemDefinitions) {
        _itemTypeMap[definition->Type] = definition;
        auto& list = _itemCategoryListMap[definition->CategoryType];
        list.insert(list.end(), definition->Type == ItemType::Cell_1X1 ? SingleCellWeight : 1, definition);
    }
    for (const ItemCategoryChanceInfo& info : _itemCategoryChanceInfo) {
        // Rounds up, so a chance of 0.25 gives 2.5 and thus 3 entries. A chance of 0 gives none,
        // and the bag then never yields that category.
        const auto tenths = static_cast<std::size_t>(std::ceil(info.Chance * 10));
        _categoriesChanceList.insert(_categoriesChanceList.end(), tenths, info.Type);
        // Every category needs a count from the start, as IsSpawnCategoryItem reads it with at().
        _itemSpawnXCounter[info.Type] = 0;
    }
    Instances::Instance->_GridPanelUI->UpdateCostedRerollState();
}

void TableController::OnItemChanceValueChange() {
    for (ItemCategoryChanceInfo& info : _itemCategoryChanceInfo) info.Chance = RoundHalfEven(info.Chance, 1);
}

std::vector<Item*> TableController::ItemsOnTable() { return Instances::Instance->_Table->FindAll<Item>(); }

void TableController::ClearTable() {
    for (const Item* item : ItemsOnTable()) {
        // Detached first, so that the table counts as empty in this very frame.
        item->Root().SetParent(nullptr);
        item->Root().Destroy();
    }
}

Item& TableController::SpawnItem(const ItemDefinition& definition, int level, bool rewarded) const {
    TutorialData::ItemCreated(definition.Type, level);
    Item& item = Item::OfRoot(_itemTemplate.Clone(Instances::Instance->_Table.Get()));
    item.SetArea(definition.Area);
    item.SetItemDefinition(definition);
    item.SetLevel(level);
    if (rewarded) item.MakeRewardedItem();
    return item;
}

void TableController::SpawnKinds(std::initializer_list<ItemType> kinds) const {
    // Definition throws for a kind missing from the map, so a script may name only kinds that are
    // left at its level.
    for (const ItemType kind : kinds) SpawnItem(Definition(kind));
}

// Tutorial stages are tested before levels. Only the unscripted branch clears the table; the
// scripted sets are added to whatever lies there.
void TableController::SpawnBeforeWave() {
    using enum ItemType;
    if (TutorialData::TutorialStage == FirstWaveStage) {
        // Moving the stage on makes this set a one-off, since the next call no longer matches.
        ++TutorialData::TutorialStage;
        SpawnKinds({Wizard, Cell_2X1, Axe});
    } else if (TutorialData::TutorialStage == PlacingStage) {
        SpawnFirstTutorialOffer();
    } else if (_currentWave == 0 && LevelData::Level() == 2) {
        SpawnKinds({Zeus, Axe, Archer});
    } else if (_currentWave == 0 && LevelData::Level() == 3) {
        SpawnKinds({Sniper, Dagger, Spear});
    } else {
        SpawnUnscriptedOffer();
    }
}

void TableController::SpawnFirstTutorialOffer() const {
    const Item& dagger = SpawnItem(Definition(ItemType::Dagger));
    const Cell& centre = Instances::Instance->_GridManager->GetCellPosition(2, 3);
    EventsManager::FireOnItemToGridTutorialStart(dagger.Root(), centre.Object());
    SpawnKinds({ItemType::Shuriken, ItemType::Shield});
}

void TableController::SpawnUnscriptedOffer() {
    ClearTable();
    int places = OfferSize;
    // The exchange empties the list before anything is placed, so kinds beyond the three places
    // are not carried over. With one upgraded kind, two places go on to SpawnItems; with three,
    // the return below skips it and no miss count changes.
    for (const ItemType kind : std::exchange(_upgradedCatsList, {})) {
        SpawnItem(Definition(kind));
        if (--places == 0) return;
    }
    SpawnItems(_itemGeneralSpawnChanceList, places, false);
}

// A category drawn here is reset to 0 and then aged with the others, so it ends the fill at 1 or
// 2. Special offers reset nothing. The count must not be negative, as the cast would make it huge.
void TableController::SpawnItems(std::span<const ItemSpawnChanceInfo> chances, int count, bool clear) {
    if (clear) ClearTable();
    const auto places = static_cast<std::size_t>(count);
    std::vector<Offer> offers = RollSpecialOffers(chances, places);
    while (offers.size() < places) offers.push_back(DrawOffer());

    for (const Offer& offer : offers) SpawnItem(*offer.definition, offer.level, offer.rewarded);
    // The first categories age twice as fast, one for each place filled; the limits are tuned to that.
    for (auto& [category, misses] : _itemSpawnXCounter) misses += static_cast<int>(category) < count ? 2 : 1;
}

std::vector<TableController::Offer> TableController::RollSpecialOffers(
    std::span<const ItemSpawnChanceInfo> chances, std::size_t most) const {
    const GridManager& grid = *Instances::Instance->_GridManager;
    const Item* best = grid.GetMaxLevelItemOnGrid();
    // The best item must be at exactly this level; otherwise the roll is not even made.
    const bool rewardedCopy = best != nullptr && best->GetMyLevel() == RewardedCopyLevel &&
                              Roll(chances, ItemsSpawnType::MaxLevelItemRewarded);
    const bool rewardedPiece = Roll(chances, ItemsSpawnType::GridRewarded);
    // A rewarded piece rules out a plain one, so a fill gets at most one piece from these two
    // rolls.
    const bool plainPiece = Roll(chances, ItemsSpawnType::Grid) && !rewardedPiece;

    std::vector<Offer> offers;
    if (rewardedCopy && offers.size() < most)
        offers.push_back({&Definition(best->GetMyType()), RewardedCopyLevel, true});
    if (rewardedPiece && offers.size() < most)
        offers.push_back({&AnyOf(ItemCategoryType::CellRewarded), 1, true});
    if (plainPiece && offers.size() < most) {
        // A plain piece that does not fit the grid is dropped, and its place falls to DrawOffer.
        const ItemDefinition& piece = AnyOf(ItemCategoryType::Cell);
        if (grid.CanPlaceGrid(piece.Area)) offers.push_back({&piece});
    }
    return offers;
}

TableController::Offer TableController::DrawOffer() {
    const std::optional<ItemCategoryType> overdue = IsSpawnCategoryItem();
    const ItemCategoryType category = overdue ? *overdue : Random().Pick(_categoriesChanceList);
    // Reset at once, or an overdue category would also take every place left in this fill.
    _itemSpawnXCounter[category] = 0;
    return {&AnyOf(category)};
}

// The comparison is strict: with a limit of 4, a count of 5 forces the category. When several are
// overdue, the order of the chance list decides and the others wait for the next draw.
std::optional<ItemCategoryType> TableController::IsSpawnCategoryItem() const {
    for (const ItemCategoryChanceInfo& info : _itemCategoryChanceInfo)
        if (_itemSpawnXCounter.at(info.Type) > info.SpawnIfNotSpawnedXTimes) return info.Type;
    return std::nullopt;
}

const ItemDefinition& TableController::AnyOf(ItemCategoryType category) const {
    return *Random().Pick(_itemCategoryListMap.at(category));
}

void TableController::CreateRewardedGrid() const { SpawnItem(AnyOf(ItemCategoryType::Cell), 1, true); }

void TableController::FreeReroll() {
    PlayClick();
    // The tutorial answers this event by moving on to its merging step.
    EventsManager::FireOnReroll();
    // Read after the event, because a listener changes the stage. The scripted set neither clears
    // the table nor ages the miss counts.
    if (TutorialData::TutorialStage == MergingStage) {
        SpawnKinds({ItemType::Dagger, ItemType::Shuriken});
        SpawnItem(Definition(ItemType::Lucky), 2);
        EventsManager::FireOnMergeItemTutorialStart();
    } else {
        Reroll();
    }
    Instances::Instance->_GridPanelUI->DisabeFreeReroll();
}

void TableController::RerollWithCost() {
    PlayClick();
    if (!SilverCoinData::IsEnoughToReroll()) return;
    EventsManager::FireOnReroll();
    // Paid before Reroll, so that its refresh of the costed reroll state comes after the spending.
    SilverCoinData::Spend(SilverCoinData::RerollPrice);
    Reroll();
}

void TableController::Reroll() {
    Instances::Instance->_GridPanelUI->UpdateCostedRerollState();
    SpawnItems(_itemRerollSpawnChanceList, OfferSize, true);
}

void TableController::RerollRewarded() { PlayClick(); }

void TableController::ObtainCrid() { PlayClick(); }

#pragma once

#include "core/records/item_records.h"
#include "platform/editor/editor.h"
#include "platform/scene/template.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

class Item;
class Text;
struct ItemDefinition;

/// Fills the table with offers: before each wave, and when the player rerolls.
class TableController : public Behaviour, public EditHandler {
public:
    static constexpr int OfferSize = 3;

    Template _itemTemplate;
    /// Parts of the two buttons that have no effect.
    Ref<SceneObject> _obtainGrid;
    Ref<Text> _obtainGridText;
    Ref<SceneObject> _rerollRewardedLoading;
    /// The last but one joins the offers once level 2 is unlocked, and the last with level 3.
    std::vector<const ItemDefinition*> _itemDefinitions;
    std::vector<ItemCategoryChanceInfo> _itemCategoryChanceInfo;
    /// The chances of the special offers before a wave, and in a reroll.
    std::vector<ItemSpawnChanceInfo> _itemGeneralSpawnChanceList;
    std::vector<ItemSpawnChanceInfo> _itemRerollSpawnChanceList;

    /// From left to right.
    static std::vector<Item*> ItemsOnTable();
    static void ClearTable();

    void SpawnBeforeWave();
    /// Adds `count` random items.
    void SpawnItems(std::span<const ItemSpawnChanceInfo> chances, int count, bool clear);
    /// Adds one item at the right-hand end.
    Item& SpawnItem(const ItemDefinition& definition, int level = 1, bool rewarded = false) const;
    /// The first category that has gone unoffered for too long.
    std::optional<ItemCategoryType> IsSpawnCategoryItem() const;
    void CreateRewardedGrid() const;

    void FreeReroll();
    void RerollWithCost();
    static void RerollRewarded();
    static void ObtainCrid();

    /// For the editor: rounds the category chances to the tenths that the bag can hold.
    void OnItemChanceValueChange();
    void OnValuesChanged() override { OnItemChanceValueChange(); }

protected:
    void OnCreate() override;

private:
    struct Offer {
        const ItemDefinition* definition;
        int level = 1;
        bool rewarded = false;
    };

    const ItemDefinition& Definition(ItemType type) const { return *_itemTypeMap.at(type); }
    const ItemDefinition& AnyOf(ItemCategoryType category) const;
    void SpawnKinds(std::initializer_list<ItemType> kinds) const;
    void SpawnFirstTutorialOffer() const;
    void SpawnUnscriptedOffer();
    void Reroll();
    std::vector<Offer> RollSpecialOffers(std::span<const ItemSpawnChanceInfo> chances,
                                         std::size_t most) const;
    Offer DrawOffer();

    std::map<ItemType, const ItemDefinition*> _itemTypeMap;
    std::map<ItemCategoryType, std::vector<const ItemDefinition*>> _itemCategoryListMap;
    /// Each category's miss count.
    std::map<ItemCategoryType, int> _itemSpawnXCounter;
    /// The bag: a category lies in it once for every tenth of its chance.
    std::vector<ItemCategoryType> _categoriesChanceList;
    /// The kinds upgraded on the cats screen since the last unscripted fill, each once.
    std::vector<ItemType> _upgradedCatsList;
    /// 0 until the first wave starts.
    int _currentWave = 0;
};

#pragma once

#include "core/records/cat_records.h"
#include "grid/grid_stats_info.h"
#include "platform/scene/behaviour.h"
#include "platform/timing/sequence.h"

#include <vector>

class Hero;
class Item;

/// Keeps the list of the cats on the grid, and turns them into heroes for each wave.
class SquadCreator : public Behaviour {
public:
    float _squadScaler = 1;
    /// Child k is the formation for k + 1 heroes; its children are where they stand.
    Ref<SceneObject> _positions;
    std::vector<HeroProperties> _properties;

    void AddItemToSquadList(Item& item);
    void RemoveItemFromSquadList(const Item& item);
    int ItemCountOnGrid() const { return static_cast<int>(_itemsOnGrid.size()); }
    /// In the order in which they were placed.
    const std::vector<Ref<Item>>& GetItemsOnGrid() const { return _itemsOnGrid; }
    bool AnyAttackEquipment() const;
    void RandomlyUpgrade() const;

    const Template& GetHeroTemplate(ItemType type) const;
    /// The hero of the template's inert copy.
    const Hero& GetItemProperties(ItemType type) const;
    /// What one cat adds to the totals.
    GridStatsInfo StatsOf(const Item& item) const;
    GridStatsInfo GridStats() const;

    void CreateSquad(int waveNumber);
    /// In squad order.
    const std::vector<Ref<SceneObject>>& Heros() const { return _heros; }
    void ChangeHerosScale() const;
    void DestroyHerosAtEndOfWave();
    /// At once, not at the end of the frame.
    void DestroyHeros();
    /// Forgets the heroes, and stops placing them.
    void ClearHerosList();

protected:
    void OnCreate() override;

private:
    Sequence SpawnSquad();
    void MakeHero(HeroInfo info);
    Vec2 PlaceOf(int heroIndex) const;

    SquadList _squadList;
    std::vector<Ref<SceneObject>> _heros;
    std::vector<Ref<Item>> _itemsOnGrid;
    SequenceHandle _spawning;
};

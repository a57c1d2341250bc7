#pragma once

#include "balance/import/sheet_synced_holder.h"
#include "core/records/cat_records.h"

#include <map>
#include <vector>

/// Serves the statistics of each kind of cat.
class SquadDataController : public SheetSyncedHolder {
public:
    struct CatsStatsData {
        ItemType Type{};
        CatStats Stats{};
    };

    std::vector<CatsStatsData> _listofCatData;

    /// By cat level, at index level - 1. They throw for a kind that has no entry.
    const std::vector<float>& GetCatDamage(ItemType type) const { return StatsOf(type).Damage; }
    const std::vector<float>& GetCatRange(ItemType type) const { return StatsOf(type).Range; }
    const std::vector<float>& GetCatAttackSpeed(ItemType type) const { return StatsOf(type).AttackSpeed; }

    float GetCatUltDamageMultiplier(ItemType type) const;
    /// Minimum and maximum seconds.
    Vec2 GetCatUltimateCooldown(ItemType type) const;

    void HandleOnSync() override;

protected:
    void OnCreate() override;

private:
    const CatStats& StatsOf(ItemType type) const { return _catStatsMap.at(type)->Stats; }

    std::map<ItemType, const CatsStatsData*> _catStatsMap;
};

#pragma once

#include "core/records/cat_records.h"
#include "platform/scene/behaviour.h"

#include <map>
#include <vector>

/// Serves the statistics of each kind of cat.
class SquadDataController : public Behaviour {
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

protected:
    void OnCreate() override;
    bool RunsInEditor() const override { return true; }

private:
    const CatStats& StatsOf(ItemType type) const { return _catStatsMap.at(type)->Stats; }

    std::map<ItemType, const CatsStatsData*> _catStatsMap;
};

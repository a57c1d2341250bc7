#pragma once

#include "core/records/enums.h"

#include <vector>

class Field;

inline constexpr auto HeroesFile = "heroes.json";

/// The cats' numbers that the spreadsheet does not hold. An update list says what each further card level
/// adds to the shown value; its last entry repeats.
struct HeroTables {
    struct DamageUpdates {
        ItemType Type{};
        std::vector<float> updates;
    };

    /// Amounts and periods are by cat level.
    struct Support {
        std::vector<float> amounts;
        std::vector<float> periods;
        std::vector<float> updates;
    };

    struct Silver {
        std::vector<int> amounts;
        std::vector<int> updates;
    };

    std::vector<DamageUpdates> damageUpdates;
    Support heal;
    Support shield;
    Silver gold;

    /// Throws for a kind that does not attack.
    const std::vector<float>& DamageUpdatesOf(ItemType type) const;
};

HeroTables ReadHeroes(const Field& file);
void CheckHeroes(const HeroTables& tables);

#pragma once

#include <vector>

class Field;

inline constexpr auto UpgradesFile = "upgrades.json";

/// What leaving each card level takes, level 1 first. The last entries repeat.
struct UpgradePrices {
    std::vector<int> cards;
    std::vector<int> gold;
};

UpgradePrices ReadUpgrades(const Field& file);
void CheckUpgrades(const UpgradePrices& prices);

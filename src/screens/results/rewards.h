#pragma once

#include "core/records/enums.h"
#include "platform/base/geometry.h"

#include <map>
#include <vector>

/// Both ranges leave out their upper end.
struct RewardSettings {
    Vec2 gold;
    /// How many different kinds get a card.
    Vec2i kinds;
    /// Further cards go to those kinds until there are this many.
    int cards = 0;
};

struct Rewards {
    int gold = 0;
    std::map<ItemType, int> cards;
};

/// The cat kinds whose cards can be won on this level.
std::vector<ItemType> RewardPool(int level);

Rewards DrawRewards(const RewardSettings& settings, std::vector<ItemType> pool);

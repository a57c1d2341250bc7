#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

/// What a battle pays. Each pair is a draw from its minimum up to, but not including, its maximum.
struct LevelRewards {
    Vec2 WinGoldAmountMinMax{0};
    Vec2 LoseGoldAmountMinMax{0};
    /// How many kinds of cat get cards, and how many cards they share.
    Vec2i ItemsWinMinMaxCount{0};
    int ItemsWinMaxAmount = 0;
    Vec2i ItemsLoseMinMaxCount{0};
    int ItemsLoseMaxAmount = 0;
};

class LevelRewardsController : public Behaviour, public LevelRewards {
public:
    explicit LevelRewardsController(const LevelRewards& rewards) : LevelRewards(rewards) {}
};

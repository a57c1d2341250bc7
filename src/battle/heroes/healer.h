#pragma once

#include "battle/heroes/supporter.h"

/// Heals the base once every period.
class Healer : public Supporter {
public:
    /// By hero level.
    std::vector<float> _healAmount;
    std::vector<float> _healTimer;
    /// By card level.
    std::vector<float> _healUpdateList;

    float GetHealAmount(int level) const { return ForLevel(_healAmount, level) + CardBonus(_healUpdateList); }
    float GetInitialHealAmount() const { return GetHealAmount(1); }
    float GetHealUpdateAmount(int level) const { return UpdateAmount(_healUpdateList, level); }
    float GetInitialSpeed() const { return ForLevel(_healTimer, 1); }

protected:
    void OnFrame() override;
};

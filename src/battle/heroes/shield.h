#pragma once

#include "battle/heroes/supporter.h"

/// Adds to the base's shield once every period.
class Shield : public Supporter {
public:
    /// By hero level.
    std::vector<float> _shieldAmount;
    std::vector<float> _shieldTimer;
    /// By card level.
    std::vector<float> _shieldUpdateList;

    float GetShieldAmount(int level) const {
        return ForLevel(_shieldAmount, level) + CardBonus(_shieldUpdateList);
    }
    float GetInitialShieldAmount() const { return GetShieldAmount(1); }
    float GetShieldUpdateAmouunt(int level) const { return UpdateAmount(_shieldUpdateList, level); }
    float GetInitialSpeed() const { return ForLevel(_shieldTimer, 1); }

protected:
    void OnFrame() override;
};

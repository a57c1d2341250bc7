#pragma once

#include "battle/heroes/supporter.h"

/// Pays silver on its first frame, and so once a wave.
class Gold : public Supporter {
public:
    /// By hero level.
    std::vector<int> _goldAmountEachWave;
    /// By card level.
    std::vector<int> _goldUpdateAmount;

    float GetGoldAmount(int level) const;
    float GetGoldInitialAmount() const { return GetGoldAmount(1); }
    float GetGoldUpdateAmount(int level) const { return UpdateAmount(_goldUpdateAmount, level); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

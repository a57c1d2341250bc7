/*
 * Pays silver on the hero's first frame by the level it has then; a level set later changes
 * nothing already paid.
 */
#include "battle/heroes/gold.h"

#include "core/data/silver_coin_data.h"

float Gold::GetGoldAmount(int level) const {
    return static_cast<float>(ForLevel(_goldAmountEachWave, level)) + CardBonus(_goldUpdateAmount);
}

void Gold::OnFirstFrame() {
    Hero::OnFirstFrame();
    SilverCoinData::Add(static_cast<float>(AtLevel(_goldAmountEachWave)));
    SupportEvent.Raise();
}

void Gold::OnFrame() {
    Hero::OnFrame();
    UpdateCooldownFillAmount();
}

/*
 * Adds to the base's shield whenever a period completes, scaled by the cards' armor factor.
 */
#include "battle/heroes/shield.h"

#include "battle/base/base.h"
#include "core/run/cards_bonus_result.h"

void Shield::OnFrame() {
    Hero::OnFrame();
    if (CompletesPeriod(AtLevel(_shieldTimer)))
        Base::Instance->AddShield(AtLevel(_shieldAmount) * CardsBonusResult::ArmorAmount);
}

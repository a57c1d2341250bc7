/*
 * Turns elapsed game time into base healing, one full period at a time.
 */
#include "battle/heroes/healer.h"

#include "battle/base/base.h"

void Healer::OnFrame() {
    Hero::OnFrame();
    if (CompletesPeriod(AtLevel(_healTimer))) Base::Instance->AddHealth(AtLevel(_healAmount), true);
}

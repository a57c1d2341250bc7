/*
 * Measures support periods on the hero's game-time timer, and lets automatic ultimates go ahead
 * without a target.
 */
#include "battle/heroes/supporter.h"

#include "platform/ui/image.h"

bool Supporter::AnyEnemyInRange(IDamageableEnemy*& enemy) {
    enemy = nullptr;
    return true;
}

bool Supporter::CompletesPeriod(float period) {
    _coolDownIcon->fill = _itemCD_icon->fill = _timer / period;
    if (_timer < period) return false;
    _timer = 0;
    SupportEvent.Raise();
    return true;
}

#pragma once

#include "battle/heroes/hero.h"

/// What `Healer`, `Shield` and `Gold` share: they need no enemy.
class Supporter : public Hero {
protected:
    bool AnyEnemyInRange(IDamageableEnemy*& enemy) override;

    /// Shows on both icons how much of `period` has passed. At its end it starts the next and answers true.
    bool CompletesPeriod(float period);
};

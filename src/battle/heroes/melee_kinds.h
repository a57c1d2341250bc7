#pragma once

#include "battle/heroes/melee.h"

/// Its ultimate hits and knocks back everything around it.
class AxeHero : public Melee {
public:
    static constexpr float UltimateRadius = 2;

    Ref<Particles> _ultParticle;

protected:
    void FireUltimate(IDamageableEnemy* enemy) override;
};

/// Its ultimate is a spear that flies through the enemies and knocks them back.
class SpearHero : public Melee {
public:
    Template _ultimateTemplate;

protected:
    void FireUltimate(IDamageableEnemy* enemy) override;
};

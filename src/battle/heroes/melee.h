#pragma once

#include "battle/heroes/attacker.h"
#include "platform/scene/template.h"

/// Strikes the nearest enemy in range.
class Melee : public Attacker {
public:
    /// By hero level: the effect on the enemy, and the one on the hero.
    std::vector<Template> _hitParticleTemplate;
    std::vector<Ref<Particles>> _attackParticles;

    void Attack() final;
};

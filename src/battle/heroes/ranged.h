#pragma once

#include "battle/heroes/attacker.h"
#include "platform/scene/template.h"

class Projectile;

/// Shoots at the nearest enemy in range.
class Ranged : public Attacker {
public:
    Ref<SceneObject> _attackPoint;
    Template _projectileTemplate;

    void Attack() override;
    void ChangeAnimationSpeed(float value);

protected:
    /// A shown clone of `missile` at the attack point.
    SceneObject& Launch(const Template& missile) const;
    Projectile& Shoot(const Template& shot, IDamageableEnemy& target, float damage, bool knockback = false,
                      int ejectCount = 0) const;
};

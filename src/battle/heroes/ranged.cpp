/*
 * Turns an attack into a flying shot: a template is cloned at the attack point, shown, and then
 * given its target, damage and hero level. Subclasses reuse these steps with their own templates.
 */
#include "battle/heroes/ranged.h"

#include "battle/shots/projectile.h"

void Ranged::Attack() {
    IDamageableEnemy* target = NearestInRange();
    if (target == nullptr) return;
    Shoot(_projectileTemplate, *target, Damage());
    FinishAttack(AnyKeeperTrigger());
}

void Ranged::ChangeAnimationSpeed(float value) {
    _animationSpeed = value;
    // Without this the new factor would not reach the animator until the next pause or resume.
    ApplyAttackSpeed();
}

SceneObject& Ranged::Launch(const Template& missile) const {
    SceneObject& clone = missile.CloneAt(_attackPoint->Position());
    clone.SetActive(true);
    return clone;
}

Projectile& Ranged::Shoot(const Template& shot, IDamageableEnemy& target, float damage, bool knockback,
                          int ejectCount) const {
    auto& projectile = Launch(shot).Get<Projectile>();
    projectile.Initialize(target, damage, _myLevel, knockback, ejectCount);
    return projectile;
}

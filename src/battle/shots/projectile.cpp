/*
 * Sets up what all shots share: damage, level, aim and the model that grows into view. When the
 * aim dies, OnAimDie leads to DestroyMe, which removes the shot only if no enemy is left.
 */
#include "battle/shots/projectile.h"

#include "battle/base/base.h"
#include "battle/enemies/damageable_enemy.h"
#include "battle/enemies/enemies_list.h"
#include "core/instances.h"
#include "platform/animation/animator.h"
#include "platform/timing/tween.h"

#include <string>

void Projectile::Initialize(IDamageableEnemy& enemy, float damage, int level, bool knockback,
                            int ejectCount) {
    constexpr float GrowSeconds = 0.1F;

    _myLevel = level;
    _knockback = knockback;
    _damage = damage;
    _aim = enemy.CenerPointTransform();
    enemy.OnDestroyMe(*this, [this] { OnAimDie(); });

    SceneObject& model = *_projectileList.at(LevelIndex());
    // Read before the scale is set to 0, as it is the size the tween grows back to.
    const Vec2 fullScale = model.Scale();
    model.SetScale(0);
    model.SetActive(true);
    Tween::Scale(model, fullScale, GrowSeconds);

    Object().name = "Projectile" + std::to_string(ejectCount);
    Instances::Instance->_PlayerAnimation->SetTrigger("Idle");
}

void Projectile::InitializeEnemyProjectile(float damage) {
    _damage = damage;
    // The aim is the base's own object, and no model is picked or shown on this path.
    _aim = Base::Instance->Object();
    _myLevel = 1;
}

void Projectile::DestroyMe() {
    if (!EnemiesList::AnyEnemy()) Object().Destroy();
}

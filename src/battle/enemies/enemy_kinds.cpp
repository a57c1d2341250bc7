/*
 * Attacks by launching a clone of the projectile template that carries the enemy's damage.
 */
#include "battle/enemies/enemy_kinds.h"

#include "battle/shots/projectile.h"

void ShootingEnemy::Attack() {
    SceneObject& shot = _projectileTemplate.CloneAt(_attackPoint->Position());
    shot.SetActive(true);
    shot.Get<Projectile>().InitializeEnemyProjectile(_damage);
}

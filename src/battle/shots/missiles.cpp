/*
 * Moves the straight-flying missiles and turns their contacts into damage. The fixed step moves
 * the body and counts down its life, while the contact handlers filter through EnemyEntering and
 * then call Strike.
 */
#include "battle/shots/missiles.h"

#include "battle/enemies/damageable_enemy.h"
#include "platform/physics/physics.h"
#include "platform/timing/clock.h"

namespace {

constexpr float DamageFactor = 5;

}  // namespace

IDamageableEnemy* EnemyEntering(const Contact& contact) {
    if (contact.moment != Contact::Moment::Begin) return nullptr;
    return contact.other.Object().Root().Find<IDamageableEnemy>();
}

void StraightMissile::Initialize(float damage, Vec2 dir) {
    m_damage = damage;
    m_dir = dir;
    // The up axis leads, so a flight to the right, at angle 0, needs a turn of -90. A zero
    // direction has no angle and leaves the rotation alone.
    if (Direction(dir) != Vec2{0}) Object().SetRotation(AngleOf(dir) - 90);
}

void StraightMissile::OnCreate() { m_Rigidbody = Object().Get<Body>(); }

void StraightMissile::OnFixedStep() {
    const Vec2 position = Object().Position();
    m_Rigidbody->MoveTo(StepTowards(position, position + m_dir, _speed * Clock::FixedStep));
    _lifeTimer -= Clock::FixedStep;
    if (_lifeTimer <= 0) Object().Destroy();
}

void StraightMissile::Strike(IDamageableEnemy& enemy) const { enemy.GetDamage(m_damage * DamageFactor); }

void ArcherUltimate::OnContact(const Contact& contact) {
    if (IDamageableEnemy* enemy = EnemyEntering(contact)) Strike(*enemy);
}

void Spearultimate::OnContact(const Contact& contact) {
    IDamageableEnemy* enemy = EnemyEntering(contact);
    if (enemy == nullptr) return;
    // Ends further contacts with this collider, so the same one cannot bring a second strike.
    Object().Get<Collider>().Ignore(contact.other);
    Strike(*enemy);
    enemy->UltimateKnockback();
}

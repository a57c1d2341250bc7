/*
 * Flies a shot along a curve to its aim and deals the damage on arrival. Each frame it either
 * follows the aim or, once that is gone, flies straight on in the last known direction at the last
 * speed. Progress is worked out anew from the current position, so a moving aim bends the path.
 * Both ways of flying end in Hit, which deals the damage, leaves an effect and destroys the shot.
 */
#include "battle/shots/archer_projectile.h"

#include "battle/enemies/damageable_enemy.h"
#include "battle/enemies/enemies_list.h"
#include "core/run/time_manager.h"
#include "platform/physics/physics.h"
#include "platform/timing/clock.h"
#include "platform/timing/tween.h"
#include "screens/adaptation/screen_manager.h"

namespace {

/// Also the length of the ray that a shot without an aim feels ahead with.
constexpr float distanceToTargetToDestroyProjectile = 0.15F;
constexpr float ScaleSeconds = 0.15F;

// Looks from the parent, because an aim point or a collider is a part below the object that
// carries the enemy. A part without a parent gives null.
IDamageableEnemy* EnemyAbove(const SceneObject& part) {
    return part.Parent() != nullptr ? part.Parent()->Find<IDamageableEnemy>() : nullptr;
}

}  // namespace

void ArcherProjectile::Initialize(IDamageableEnemy& enemy, float damage, int level, bool knockback,
                                  int ejectCount) {
    Projectile::Initialize(enemy, damage, level, knockback, ejectCount);
    const Vec2 trajectoryRange = _aim->Position() - Object().Position();
    // The height grows with the sideways distance alone. At a `_maxHeight` of 0.5, an aim 4 units
    // across gives 2, and one straight overhead gives 0.
    trajectoryMaxRelativeHeight = _maxHeight * std::abs(trajectoryRange.x);
    lastDir = Direction(trajectoryRange);
}

void ArcherProjectile::OnFirstFrame() {
    _layerMask = Layers::Named(layerName);
    trajectoryStartPoint = Object().Position();
    Tween::Scale(Object(), Object().Scale() * ScreenManager::Instance->_projectileScale, ScaleSeconds);
    // A shot that lost its target before it took a step would hang in the air for the rest of the wave.
    if (!_aim) moveSpeed = projectileSpeedAnimationCurve(0) * _speed;
}

void ArcherProjectile::OnFrame() {
    if (TimeManager::Time() == 0)
        Object().Destroy();
    else if (_aim)
        FollowAim();
    else
        FlyOn();
}

void ArcherProjectile::FollowAim() {
    const Vec2 trajectoryRange = _aim->Position() - trajectoryStartPoint;
    lastDir = Direction(trajectoryRange);
    // Advance divides by the longer side of this range, so a start that lies on the aim must skip
    // the step.
    if (lastDir != Vec2{0}) Advance(trajectoryRange);
    // The first step has no length, and so no direction of its own.
    Object().Child(0).SetRotation(
        AngleOf(Direction(projectileMoveDir) != Vec2{0} ? projectileMoveDir : lastDir));
    if (glm::distance(Object().Position(), _aim->Position()) < distanceToTargetToDestroyProjectile)
        Hit(*_aim);
}

void ArcherProjectile::Advance(Vec2 trajectoryRange) {
    const bool yLeads = std::abs(trajectoryRange.x) < std::abs(trajectoryRange.y);
    const int lead = yLeads ? 1 : 0;
    const int cross = 1 - lead;

    const Vec2 from = Object().Position();
    // With the start at 0, the aim at 4, the shot at 1 and a stride of 0.2, t is 1.2 / 4 = 0.3. On
    // the first followed frame moveSpeed is still 0, so the speed set below serves the next one.
    const float stride = std::copysign(moveSpeed * Clock::FrameTime(), trajectoryRange[lead]);
    // However long the frame, the flight ends on the aim and not beyond it.
    const float t =
        std::min((from[lead] + stride - trajectoryStartPoint[lead]) / trajectoryRange[lead], 1.0F);

    // Keeps a positive offset on the upper side of the straight line: a range of (1, 4) shifts the
    // shot left, and (-1, 4) shifts it right.
    const float bulge = yLeads && trajectoryRange.x * trajectoryRange.y > 0 ? -1.0F : 1.0F;
    _arcOffset[cross] = trajectoryAnimationCurve(t) * trajectoryMaxRelativeHeight * bulge;
    _correction[cross] = axisCorrectionAnimationCurve(t) * trajectoryRange[cross];
    moveSpeed = projectileSpeedAnimationCurve(t) * _speed;

    Vec2 to = trajectoryStartPoint;
    to[lead] += t * trajectoryRange[lead];
    to[cross] += _arcOffset[cross] + _correction[cross];
    projectileMoveDir = to - from;
    Object().SetPosition(to);
}

void ArcherProjectile::FlyOn() {
    const Vec2 position = Object().Position() + lastDir * moveSpeed * Clock::FrameTime();
    Object().SetPosition(position);
    Object().Child(0).SetRotation(AngleOf(lastDir));

    const Collider* met =
        Physics::CastRay(position, lastDir, distanceToTargetToDestroyProjectile, _layerMask);
    if (met != nullptr && EnemyAbove(met->Object()) != nullptr) Hit(met->Object());
}

// With an area, each enemy in reach is hurt but none is knocked back, and `struck` plays no part.
// Without one, only what `struck` belongs to is hurt.
void ArcherProjectile::Hit(const SceneObject& struck) {
    const Vec2 position = Object().Position();
    if (_areaDamgeRange != 0) {
        for (auto* enemy : EnemiesList::GetEnemiesFromPoint(position, _areaDamgeRange, EnemiesList::NoLimit))
            enemy->GetDamage(_damage);
    } else {
        if (IDamageableEnemy* enemy = EnemyAbove(struck)) {
            enemy->GetDamage(_damage);
            if (_knockback) enemy->UltimateKnockback();
        }
        // This is how an enemy's shot reaches the base, which is its own aim point.
        if (auto* receiver = struck.Find<IDamageable>()) receiver->GetDamage(_damage);
    }

    const SceneObject& heading = Object().Child(0);
    SceneObject& effect = _hitParticleTemplate.at(LevelIndex()).CloneAt(position);
    effect.SetRotation(heading.Rotation() + heading.Child(0).Rotation());
    effect.SetActive(true);
    Object().Destroy();
}

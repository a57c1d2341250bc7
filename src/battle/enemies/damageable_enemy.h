#pragma once

#include "battle/damageable.h"
#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

/// An enemy as heroes and shots see it.
class IDamageableEnemy : public IDamageable {
public:
    virtual Vec2 Position() const = 0;
    /// The aim point: shots fly at it and their hits are measured from it.
    virtual Vec2 CenerPoint() const { return CenerPointTransform().Position(); }
    virtual SceneObject& CenerPointTransform() const { return GetTransform().Child(1); }
    virtual float GetDistanceFrom(Vec2 pos) const { return glm::distance(pos, Position()); }
    virtual SceneObject& GetTransform() const = 0;
    virtual void UltimateKnockback() = 0;

    /// Whether an attacker holds this enemy. One hold is discounted when `enemy` is this one.
    virtual bool IsTargeted(const IDamageableEnemy* enemy) const = 0;
    /// These two tell `EnemiesList::UpdateHeld`, whose copy the queries read.
    virtual void Targeted() = 0;
    virtual void UnTarget() = 0;

    /// Runs `action` when the enemy dies or is removed, if `owner` still exists by then.
    virtual void OnDestroyMe(Tracked& owner, Action action) = 0;
    /// Whether it has ever been on screen.
    virtual bool IsVisable() const = 0;
};

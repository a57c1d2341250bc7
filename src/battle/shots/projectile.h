#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

#include <vector>

class IDamageableEnemy;

/// A shot of a hero at an enemy, or of an enemy at the base.
class Projectile : public Behaviour {
public:
    float _speed = 1;
    /// The height of the arc per unit of horizontal distance to the aim.
    float _maxHeight = 0;
    /// The model for each hero level.
    std::vector<Ref<SceneObject>> _projectileList;
    /// 0 hits only the target.
    float _areaDamgeRange = 0;

    /// Nothing raises it: shots do not jump on to further enemies.
    Event<> OnDestroyEvent;

    virtual void Initialize(IDamageableEnemy& enemy, float damage, int level, bool knockback, int ejectCount);
    virtual void InitializeEnemyProjectile(float damage);
    /// Does nothing while there is still some target to fly on to.
    virtual void DestroyMe();
    void OnAimDie() { DestroyMe(); }

protected:
    Projectile() = default;

    std::size_t LevelIndex() const { return static_cast<std::size_t>(_myLevel - 1); }

    Ref<SceneObject> _aim;
    int _myLevel = 1;
    float _damage = 0;
    bool _knockback = false;
};

#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

class Body;
class IDamageableEnemy;

/// The enemy that a contact has just begun with, or null.
IDamageableEnemy* EnemyEntering(const Contact& contact);

/// Flies straight for three seconds of engine time, through every enemy on its way. Its up axis leads.
class StraightMissile : public Behaviour {
public:
    float _speed = 1;

    void Initialize(float damage, Vec2 dir);

protected:
    void OnCreate() override;
    void OnFixedStep() override;

    void Strike(IDamageableEnemy& enemy) const;

private:
    Ref<Body> m_Rigidbody;
    float m_damage = 0;
    /// Not normalised: no step is longer than this.
    Vec2 m_dir{0};
    float _lifeTimer = 3;
};

/// The archer's great arrow, and each star of the shuriken's rings. It strikes on every new contact.
class ArcherUltimate : public StraightMissile {
protected:
    void OnContact(const Contact& contact) override;
};

/// Strikes each enemy once, and knocks it back.
class Spearultimate : public StraightMissile {
protected:
    void OnContact(const Contact& contact) override;
};

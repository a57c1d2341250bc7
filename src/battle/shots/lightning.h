#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "platform/timing/sequence.h"

#include <vector>

class IDamageableEnemy;
class Line;

/// Chain lightning: strikes its target at once, then jumps to up to two more nearby.
class ZeusProjectile : public Behaviour {
public:
    /// By hero level.
    std::vector<Ref<Line>> _listOfArc;
    std::vector<Template> _listOfHitTemplate;

    void Initialize(IDamageableEnemy& enemy, float damage, int level);

private:
    Sequence Chain(IDamageableEnemy* target, float damage, std::size_t levelIndex);
    IDamageableEnemy* UnvisitedNear(Vec2 point) const;

    std::vector<Ref<SceneObject>> _visitedList;
};

/// The field of Zeus's ultimate. It strikes every enemy that enters it.
class ZeusUltimate : public Behaviour {
public:
    void Initialize(float damage) { m_damage = damage; }

protected:
    void OnContact(const Contact& contact) override;

private:
    float m_damage = 0;
};

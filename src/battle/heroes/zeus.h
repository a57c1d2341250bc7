#pragma once

#include "battle/heroes/ranged.h"
#include "platform/timing/sequence.h"

class ZeusUltimate;

/// Attacks with chain lightning. Its ultimate is a field that grows over the whole road.
class Zeus : public Ranged {
public:
    /// The field's scale between ultimates, and the one beyond which it ends.
    static constexpr float RestingFieldScale = 0.01F;
    static constexpr float LargestFieldScale = 8;

    Ref<Particles> _ultParticle;
    /// The field, a child of the hero. It is inactive between ultimates: even a tiny one would strike
    /// whoever walked over it.
    Ref<SceneObject> _ultCollider;
    /// What the field's scale grows by each second.
    float _ultColliderSpeed = 1;
    Ref<ZeusUltimate> _zeusUltimate;

    void Attack() override;

protected:
    void OnFirstFrame() override;
    void FireUltimate(IDamageableEnemy* enemy) override;

private:
    Sequence GrowField();
};

#pragma once

#include "content/battle/enemy_looks.h"
#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

/// An enemy's model. Its object carries the animator, with the triggers "Move" and "Attack", both at the
/// speed "Time". It walks out of the forest's shade or, when summoned on the road, pops out of the ground.
class EnemyRig : public Behaviour {
public:
    /// All but the shadow.
    Ref<SceneObject> figure;

    void Flinch() const;
    /// Leaves the figure behind for a moment, to swell and shrink away.
    void Vanish() const;

protected:
    void OnFirstFrame() override;

private:
    void LeaveShade() const;

    Vec2 _restScale{1};
};

/// Adds a walking enemy whose feet are at the new object. One art unit is `scale` units of `parent`.
EnemyRig& AddEnemyRig(SceneObject& parent, const EnemyLook& look, Vec2 scale, Action onStrike = {});

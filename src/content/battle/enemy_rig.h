#pragma once

#include "content/battle/enemy_looks.h"
#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

/// An enemy's model. Its object carries the animator, with the triggers "Move" and "Attack", both at the
/// speed "Time". It pops up out of the ground on its first frame.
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
    Vec2 _restScale{1};
};

/// Adds a walking enemy whose feet are at the new object. One art unit is `scale` units of `parent`.
EnemyRig& AddEnemyRig(SceneObject& parent, const EnemyLook& look, Vec2 scale, Action onStrike = {});

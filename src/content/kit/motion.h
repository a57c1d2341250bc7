#pragma once

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

/// Stock clips, so that everything bounces alike.
namespace Kit {

/// Out to `peak` and back to `rest`, over one clip.
Curve Swing(float rest, float peak);
/// From 0 up to `reach`, down to its negative and back, over one clip.
Curve Sway(float reach);

Clip PopIn(SceneObject& object);
Clip Pulse(SceneObject& object, float peak = 1.08F, float seconds = 0.9F);
/// A short shiver every two seconds.
Clip Wiggle(SceneObject& object);
Clip Bob(SceneObject& object, float height, float seconds);
Clip Spin(SceneObject& object, float secondsPerTurn);

/// Gives `object` an animator that plays just this clip, from its start each time the object is shown.
Animator& Animate(SceneObject& object, Clip clip);

}  // namespace Kit

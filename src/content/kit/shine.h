#pragma once

#include "platform/base/color.h"
#include "platform/scene/scene_object.h"

/// What makes a thing look like a prize. Each plays whenever it is shown.
namespace Kit {

/// A glow with slowly turning rays, to stand behind something.
SceneObject& Sunburst(SceneObject& parent, const Rect& rect, Color color);
/// Sparks that twinkle all over `rect`.
SceneObject& Twinkle(SceneObject& parent, const Rect& rect, Color color, float perSecond);
/// One burst of stars from the middle of `rect`, flying about `reach` far.
SceneObject& StarBurst(SceneObject& parent, const Rect& rect, float reach);
/// Confetti falling through the whole column.
SceneObject& Confetti(SceneObject& parent);

/// Keeps `object` out of sight for `delay` seconds after it is shown, then pops it in.
void PopInAfter(SceneObject& object, float delay);

}  // namespace Kit

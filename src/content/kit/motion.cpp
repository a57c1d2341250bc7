/*
 * Makes the stock curves and clips and attaches them to objects. Key times are fractions of a
 * clip, so a change of its seconds stretches the whole motion. The looping clips end on the value
 * they start with, or a full turn from it, and so repeat without a jump.
 */
#include "content/kit/motion.h"

namespace Kit {

Curve Swing(float rest, float peak) { return {{0, rest}, {0.5F, peak}, {1, rest}}; }

Curve Sway(float reach) {
    return {{0, 0}, {0.25F, reach, Ease::OutQuad}, {0.75F, -reach}, {1, 0, Ease::InQuad}};
}

Clip PopIn(SceneObject& object) {
    return {.seconds = 0.22F,
            .tracks = {{object, Property::Scale, {{0, 0.8F}, {0.6F, 1.05F, Ease::OutQuad}, {1, 1}}}}};
}

Clip Pulse(SceneObject& object, float peak, float seconds) {
    return {.seconds = seconds, .loops = true, .tracks = {{object, Property::Scale, Swing(1, peak)}}};
}

Clip Wiggle(SceneObject& object) {
    // All movement ends at a quarter of the two seconds, so the object shivers for 0.5 seconds and
    // rests for 1.5.
    const Curve shiver{{0, 0}, {0.04F, 8}, {0.1F, -8}, {0.16F, 5}, {0.21F, -3}, {0.25F, 0}};
    return {.seconds = 2, .loops = true, .tracks = {{object, Property::Rotation, shiver}}};
}

Clip Bob(SceneObject& object, float height, float seconds) {
    return {.seconds = seconds, .loops = true, .tracks = {{object, Property::Y, Swing(0, height)}}};
}

Clip Spin(SceneObject& object, float secondsPerTurn) {
    return {.seconds = secondsPerTurn,
            .loops = true,
            .tracks = {{object, Property::Rotation, Curve::Ramp(0, -360)}}};
}

// Adds a new animator on each call, so two motions are best given to nested objects.
Animator& Animate(SceneObject& object, Clip clip) {
    auto& animator = object.Add<Animator>();
    animator.rewindsWhenShown = true;
    return animator.AddState("Play", std::move(clip));
}

}  // namespace Kit

/*
 * Turns a time into a value: a curve finds the two keys around the time, takes the way between
 * them as progress from 0 to 1, and lets the ease of the later key bend it.
 */
#include "platform/timing/curve.h"

#include <utility>

namespace {

/// A fall and three ever smaller bounces, each a parabola of the same steepness.
float Bounce(float t) {
    const float x = t * 2.75F;
    // The heights make neighbouring arcs meet at 1: at x = 1 the first arc gives 0.25 + 0.75.
    const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1) return x * x;
    if (x < 2) return arc(1.5F, 0.25F);
    if (x < 2.5F) return arc(2.25F, 0.0625F);
    return arc(2.625F, 0.015625F);
}

}  // namespace

float Eased(Ease ease, float progress) {
    constexpr float Overshoot = 1.70158F;
    const float t = progress;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
        // Runs past 1 before it settles: halfway it gives about 1.09.
        case Ease::OutBack: return 1 + left * left * (Overshoot - (Overshoot + 1) * left);
        case Ease::OutBounce: return Bounce(t);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

Curve::Curve(std::vector<Key> keys) {
    if (!keys.empty()) _keys = std::make_shared<const std::vector<Key>>(std::move(keys));
}

float Curve::operator()(float time) const {
    if (!_keys) return 0;
    const std::vector<Key>& keys = *_keys;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // With keys in order, the strict test makes two keys at one time a jump and keeps the
        // division from zero.
        if (time < to.time)
            return from.value +
                   (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
    }
    return keys.back().value;
}

#pragma once

#include "platform/timing/tween.h"

#include <vector>

class SpriteView;

/// Turns a unit's sprites red and back. One tween serves them all, however many parts the unit has.
class HitFlash : public Tracked {
public:
    using Sprites = std::vector<Ref<SpriteView>>;

    /// The red starts to fade `holdSeconds` of real time after a hit. `sprites` must outlive the flash.
    HitFlash(const Sprites& sprites, float holdSeconds, float fadeSeconds)
        : _sprites(sprites), _holdSeconds(holdSeconds), _fadeSeconds(fadeSeconds) {}

    void Play();
    /// Leaves the sprites as they are.
    void Stop() const;

private:
    void GlideTo(float redness, float seconds);

    const Sprites& _sprites;
    float _holdSeconds;
    float _fadeSeconds;
    float _redness = 0;
    Tween _glide;
    /// The pending end of the running flash.
    Tween GetDamageVisualTween;
};

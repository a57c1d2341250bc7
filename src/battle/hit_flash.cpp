/*
 * Reddens sprites and lets them fade back by gliding one redness value. Each glide starts from the
 * current value, so a hit during a fade does not make the colour jump.
 */
#include "battle/hit_flash.h"

#include "platform/render/sprite_view.h"

namespace {

constexpr float RiseSeconds = 0.1F;

}  // namespace

void HitFlash::Play() {
    GetDamageVisualTween.Kill();
    GlideTo(1, RiseSeconds);
    // The hold is counted from the start of the rise, not from its end.
    GetDamageVisualTween = Tween::After(*this, _holdSeconds, [this] { GlideTo(0, _fadeSeconds); });
}

void HitFlash::Stop() const {
    GetDamageVisualTween.Kill();
    _glide.Kill();
}

void HitFlash::GlideTo(float redness, float seconds) {
    _glide.Kill();
    _glide = Tween::Value(*this, _redness, redness, seconds, [this](float value) {
        _redness = value;
        for (const auto& sprite : _sprites) sprite->color = {1, 1 - value, 1 - value, sprite->color.a};
    });
}

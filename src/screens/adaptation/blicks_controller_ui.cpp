/*
 * Counts frame time until a random wait is over, then starts a coroutine that moves the material's
 * scroll value from 0 to 1, a step each frame.
 */
#include "screens/adaptation/blicks_controller_ui.h"

#include "platform/base/random.h"
#include "platform/timing/clock.h"
#include "platform/timing/sequence.h"

namespace {

constexpr auto Scroll = "_Scroll";
// Scroll units per second: a sweep takes 1 / 0.5 = 2 seconds, well under the shortest wait of 5,
// so one is over before the next begins.
constexpr float SweepSpeed = 0.5F;

}  // namespace

void BlicksControllerUI::OnEnable() { _blickMaterial->SetFloat(Scroll, 0); }

void BlicksControllerUI::OnFirstFrame() { _timeToPlay = CosmeticRandom().Float(1, 3); }

void BlicksControllerUI::OnFrame() {
    _timer += Clock::FrameTime();
    if (_timer <= _timeToPlay) return;
    _timer = 0;
    _timeToPlay = CosmeticRandom().Float(5, 7);
    Start(BlickAnimation());
}

Sequence BlicksControllerUI::BlickAnimation() {
    float position = 0;
    while (position < 1) {
        position += Clock::FrameTime() * SweepSpeed;
        _blickMaterial->SetFloat(Scroll, position);
        co_await NextFrame{};
    }
}

/*
 * Sums up the rates of unpaused frames and, after at least a second, shows their mean and starts
 * afresh.
 */
#include "utils/device/fps_meter.h"

#include "platform/timing/clock.h"
#include "platform/ui/text.h"
#include "utils/misc_helper.h"

void FPSMeter::OnFrame() {
    const float frameTime = Clock::FrameTime();
    if (frameTime <= 0) return;  // A paused frame has no rate.
    _samples.seconds += frameTime;
    // Frames of 0.2 and 0.8 seconds add 5 and 1.25, for a mean of 3.125.
    _samples.rateSum += 1 / frameTime;
    ++_samples.count;
    if (_samples.seconds < 1) return;
    fpsText->text = std::to_string(Utils::MiscHelper::ToInt(_samples.rateSum / _samples.count));
    _samples = {};
}

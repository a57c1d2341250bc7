/*
 * Serves the time functions from the current FrameClock, whose values change together in
 * BeginFrame. Scaled time also gathers in _unstepped, which TakeFixedStep uses up one step per
 * call until it returns false.
 */
#include "platform/timing/clock.h"

#include <algorithm>

namespace Clock {

float FrameTime() { return FrameClock::Current().frameTime; }
float RealFrameTime() { return FrameClock::Current().realFrameTime; }
double Now() { return FrameClock::Current().now; }
double RealNow() { return FrameClock::Current().realNow; }
double Uptime() { return FrameClock::Current().uptime; }
std::uint64_t FrameNumber() { return FrameClock::Current().frameNumber; }

float TimeScale() { return FrameClock::Current().timeScale; }
void SetTimeScale(float scale) { FrameClock::Current().timeScale = std::max(scale, 0.0F); }
int TargetFrameRate() { return FrameClock::Current().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { FrameClock::Current().targetFrameRate = framesPerSecond; }

}  // namespace Clock

void FrameClock::BeginFrame(float realSeconds, bool suspended) {
    // A long stall counts as LongestFrame at most, and a negative time as 0.
    realFrameTime = std::clamp(realSeconds, 0.0F, Clock::LongestFrame);
    frameTime = realFrameTime * timeScale;
    uptime += realFrameTime;
    ++frameNumber;
    // Behind a suspension only uptime and the frame number go on; both game clocks and the fixed
    // steps stand still.
    if (suspended) return;
    now += frameTime;
    realNow += realFrameTime;
    _unstepped += frameTime;
}

bool FrameClock::TakeFixedStep() {
    // The tolerance grants a step that rounding left just short. The remainder can then dip below
    // 0, which StepProgress clamps.
    if (_unstepped + Tolerance < Clock::FixedStep) return false;
    _unstepped -= Clock::FixedStep;
    return true;
}

float FrameClock::StepProgress() const {
    return std::clamp(static_cast<float>(_unstepped) / Clock::FixedStep, 0.0F, 1.0F);
}

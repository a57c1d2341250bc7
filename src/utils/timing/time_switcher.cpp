#include "utils/timing/time_switcher.h"

#include "platform/timing/clock.h"

namespace Utils {

TimeSwitcher::TimeSwitcher(float delay, float duration, Action onTick)
    : _delay(delay), _duration(duration), _onTick(std::move(onTick)) {}

void TimeSwitcher::Advance() {
    _time += Clock::FrameTime();
    const float switchTime = _needDelay ? _delay : _duration;
    if (_time < switchTime) return;
    _time -= switchTime;
    _needDelay = !_needDelay;
    _onTick();
}

}  // namespace Utils

#pragma once

#include "platform/base/event.h"

namespace Utils {

/// Ticks after the delay, then after the duration, then after the delay again, and so on.
class TimeSwitcher {
public:
    TimeSwitcher(float delay, float duration, Action onTick);

    /// Call once a frame. It ticks at most once; time left over counts towards the next tick.
    void Advance();

private:
    float _delay;
    float _duration;
    float _time = 0;
    bool _needDelay = true;
    Action _onTick;
};

}  // namespace Utils

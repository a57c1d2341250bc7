#pragma once

#include "platform/scene/behaviour.h"
#include "platform/timing/clock.h"

namespace Utils {

/// Asks for the full frame rate, once.
class TargetFrameRate : public Behaviour {
public:
    static constexpr int Full = 60;
    static constexpr int Reduced = 30;

protected:
    void OnFirstFrame() override { Clock::SetTargetFrameRate(Full); }
};

}  // namespace Utils

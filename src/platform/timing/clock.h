#pragma once

#include "platform/base/sole.h"

#include <cstdint>

/// The frame loop's time. "Engine time" is real time multiplied by the time scale.
namespace Clock {

inline constexpr float FixedStep = 0.02F;
/// A longer frame counts as this long, so that a hiccup cannot fling things across the field.
inline constexpr float LongestFrame = 0.1F;

/// The engine time that this frame stands for, also inside a fixed step.
float FrameTime();
float RealFrameTime();
/// Seconds since the start.
double Now();
double RealNow();
/// Real seconds, counting those too in which the game was suspended.
double Uptime();
std::uint64_t FrameNumber();

float TimeScale();
void SetTimeScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Clock

/// What `Clock` reads. The engine winds it.
class FrameClock : public Sole<FrameClock> {
public:
    float timeScale = 1;
    int targetFrameRate = 60;

    float frameTime = 0;
    float realFrameTime = 0;
    double now = 0;
    double realNow = 0;
    double uptime = 0;
    std::uint64_t frameNumber = 0;

    void BeginFrame(float realSeconds, bool suspended);
    /// Uses up one fixed step of the engine time gone by, if there is that much.
    bool TakeFixedStep();
    /// How far the frame is from the last fixed step to the next, from 0 to 1.
    float StepProgress() const;

    /// Frame times are floats and do not add up exactly: a deadline this close counts as reached.
    static constexpr double Tolerance = 1e-5;

private:
    double _unstepped = 0;
};

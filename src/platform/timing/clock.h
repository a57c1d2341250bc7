#pragma once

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
std::uint64_t FrameNumber();

float TimeScale();
void SetTimeScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Clock

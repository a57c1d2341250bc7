#pragma once

#include "platform/base/ref.h"

#include <vector>

/// Game time: the factor that all which stops with the battle multiplies the frame time by.
class TimeManager {
public:
    /// 0 while paused, 1 normally, 1.7 during a speed boost.
    static float Time() { return _time * Speed2X; }

    /// Running, at normal speed.
    static void Initialize();
    static void Pause();
    /// Does nothing while a hold is in place, so that one panel cannot restart the battle behind another.
    static void Resume();

    /// Pauses, and keeps it so until `holder` releases or is destroyed. Holding twice counts once.
    static void Hold(const Tracked& holder);
    /// Ends this holder's hold, if it has one, and then calls `Resume`.
    static void Release(const Tracked& holder);

    static void SpeedUp2X();
    static void ToNormalSpeed();
    /// The seconds left of the boost. They are stored, so they outlive the battle.
    static float TimerFor2X();
    static void SetTimerFor2X(float seconds);

private:
    static inline float _time = 1;
    static inline float Speed2X = 1;
    static inline std::vector<Liveness> _holders;
};

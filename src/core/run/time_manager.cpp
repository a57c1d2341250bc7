/*
 * Keeps pause and speed as separate factors, so a battle paused during a boost resumes at 1.7. Any
 * living holder blocks `Resume`.
 */
#include "core/run/time_manager.h"

#include "core/events_manager.h"
#include "platform/storage/preferences.h"

namespace {

constexpr float BoostFactor = 1.7F;
constexpr float BoostSeconds = 180;
constexpr auto TimerKey = "TimerFor2X";

}  // namespace

void TimeManager::Initialize() {
    // Must come before `Resume`, which returns early while a living holder is listed.
    _holders.clear();
    ToNormalSpeed();
    Resume();
}

void TimeManager::Pause() {
    _time = 0;
    EventsManager::FireOnGamePause();
}

void TimeManager::Resume() {
    // Drops holders destroyed without a `Release`; their entries would otherwise keep the game
    // paused.
    std::erase_if(_holders, [](Liveness holder) { return !holder.IsAlive(); });
    if (!_holders.empty()) return;
    _time = 1;
    EventsManager::FireOnGameResume();
}

void TimeManager::Hold(const Tracked& holder) {
    _holders.push_back(holder.Life());
    Pause();
}

void TimeManager::Release(const Tracked& holder) {
    std::erase(_holders, holder.Life());
    Resume();
}

void TimeManager::SpeedUp2X() {
    Speed2X = BoostFactor;
    // Restarts the timer at 180 seconds; time left over is not added.
    SetTimerFor2X(BoostSeconds);
}

void TimeManager::ToNormalSpeed() { Speed2X = 1; }

float TimeManager::TimerFor2X() { return Preferences::GetFloat(TimerKey); }

void TimeManager::SetTimerFor2X(float seconds) { Preferences::SetFloat(TimerKey, seconds); }

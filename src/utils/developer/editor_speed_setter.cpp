/*
 * Holds the engine's time scale at a chosen speed. The first frame derives the choice from the
 * current scale. After that, OnFrame reads the keys into the choice and then corrects the scale if
 * it is too far off. Set itself only records the choice and raises the event, so the scale follows
 * at the next OnFrame.
 */
#include "utils/developer/editor_speed_setter.h"

#include "platform/input/input.h"
#include "platform/timing/clock.h"

#include <array>
#include <cmath>
#include <string>

namespace Utils {
namespace {

// A scale up to this one counts as a pause and is left alone.
constexpr float FastestPause = 0.9F;
constexpr float IgnoredDifference = 0.5F;

constexpr std::array<std::pair<const char*, GameSpeed>, 6> SpeedKeys{{{"1", GameSpeed::X1},
                                                                      {"2", GameSpeed::X2},
                                                                      {"3", GameSpeed::X3},
                                                                      {"4", GameSpeed::X4},
                                                                      {"5", GameSpeed::X5},
                                                                      {"6", GameSpeed::X6}}};

bool WasDigitPressed(const std::string& digit) {
    return Input::WasKeyPressed(digit) || Input::WasKeyPressed("Keypad " + digit);
}

}  // namespace

float EditorSpeedSetter::GetSpeed() const {
    switch (_currentGameSpeed) {
        case GameSpeed::X1_5: return 1.5F;
        case GameSpeed::X2: return 2;
        case GameSpeed::X3: return 3;
        case GameSpeed::X4: return 4;
        case GameSpeed::X5: return 5;
        case GameSpeed::X6: return 6;
        default: return 1;
    }
}

void EditorSpeedSetter::Set(GameSpeed speed) {
    _currentGameSpeed = speed;
    OnSpeedSet.Raise(speed);
}

// Any scale but exactly 2 starts as X1, so a scale of 3 is brought down to 1 by OnFrame.
void EditorSpeedSetter::OnFirstFrame() { Set(Clock::TimeScale() == 2 ? GameSpeed::X2 : GameSpeed::X1); }

void EditorSpeedSetter::OnFrame() {
    // The loop runs to its end, so of several keys pressed in one frame the highest digit wins.
    for (const auto& [digit, speed] : SpeedKeys)
        if (WasDigitPressed(digit)) _currentGameSpeed = speed;
    const float scale = Clock::TimeScale();
    // With X3 chosen, a scale of 1 is off by 2 and becomes 3. At a scale of 0 the choice waits
    // until the game resumes.
    if (scale > FastestPause && std::abs(scale - GetSpeed()) > IgnoredDifference)
        Clock::SetTimeScale(GetSpeed());
}

}  // namespace Utils

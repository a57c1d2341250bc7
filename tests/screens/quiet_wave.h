#pragma once

#include "support/test_game.h"

/// The real game in a wave to which no enemy comes, so that the screens are all that happens.
class QuietWave : public TestGame {
public:
    explicit QuietWave(const GameOptions& options = {});

    /// Taps the button once an advertisement is at hand, and leaves that on screen.
    void StartAd(std::string_view button);
    /// The same, watched to its reward.
    void WatchAd(std::string_view button);
    void DoubleTap(std::string_view button);

    /// Lets what has just opened finish popping in.
    void Settle() { RunFor(1.3F); }
    void SetWallHealth(float share);
    void BreakWall();

    static bool IsPaused();
    /// All the words shown at or below `path`, joined by "|".
    static std::string Words(std::string_view path);
};

#pragma once

#include "support/packer.h"
#include "support/test_game.h"

#include <array>

/// One battle of the highest unlocked chapter, fought without advertisements.
struct Trial {
    PreferenceValues saved = VeteranSave();
    std::uint32_t seed = 1;
    PlayStyle style{};
    LevelDifficultType mode = LevelDifficultType::Norm;
};

/// Plain data, so that it can cross from one process to another.
struct TrialResult {
    enum class Outcome { Stalled, Lost, Won };

    struct Wave {
        /// The board's damage a second as the wave began.
        float damage = 0;
        float seconds = 0;
        /// The share of the wall's health that was left after it.
        float wall = 0;
    };

    Outcome outcome = Outcome::Stalled;
    int wavesBegun = 0;
    std::array<Wave, 20> waves{};
    float seconds = 0;
    int cardOffers = 0;
    int ultimates = 0;
    int highestCatLevel = 0;
    /// In the middle of a wave, after its first enemy.
    float longestEmptyField = 0;

    bool IsWon() const { return outcome == Outcome::Won; }
};

TrialResult RunTrial(const Trial& trial);

#pragma once

#include "support/referee.h"

#include <cstdint>
#include <string>

struct MonkeyOptions {
    /// Decides everything: the save, the balance, the window and every move.
    std::uint32_t seed = 1;
    float seconds = 300;
    /// Prints each move.
    bool talks = false;
    /// Where to put a picture of the moment of a fault.
    std::filesystem::path screenshot{};
};

struct MonkeyReport {
    /// Empty when all went well. Otherwise it names the seed.
    std::string fault;
    Referee::Tally seen;
    /// Of the pictures drawn on the way: two runs that differ anywhere are unlikely to share it.
    std::size_t digest = 0;
};

/// Mistreats the real game under the eyes of a `Referee`, then sees whether it can still be played.
MonkeyReport RunMonkey(const MonkeyOptions& options);

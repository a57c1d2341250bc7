#pragma once

#include "balance/balance.h"
#include "support/test_engine.h"

/// assets/balance, read once.
const Balance& ShippedBalance();

/// The store of a player who has the guided battle and the tips behind them and has unlocked `level`,
/// with `changes` on top.
PreferenceValues VeteranSave(int level = 1, const PreferenceValues& changes = {});

/// Puts back every static that a new process would start without.
void ForgetProcessState();

struct GameOptions {
    /// Empty is a new player, who lands in the guided battle.
    PreferenceValues saved = VeteranSave();
    std::uint32_t seed = 1;
    Vec2 screen{1080, 2400};
    /// Changes this game's copy of the shipped balance before the launch.
    std::function<void(Balance&)> tune{};
};

/// The real game, headless. It is launched and run until the battle scene has settled.
class TestGame : public TestEngine {
public:
    explicit TestGame(const GameOptions& options = {});
    /// The scene reads `balance` to the last.
    ~TestGame() { Quit(); }

    Balance balance = ShippedBalance();

    /// Quits and launches again, as a new process on the same store.
    void Restart();

private:
    void Launch();
};

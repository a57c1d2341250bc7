#pragma once

#include "support/hand_follower.h"
#include "support/packer.h"
#include "support/test_engine.h"

#include <functional>

/// Plays on from wherever the game stands, battle after battle, by pointer alone: closes what is in
/// the way, follows the hand while there is one, and fights in its style.
class PatientPlayer {
public:
    explicit PatientPlayer(TestEngine& game) : _game(game) {}

    PlayStyle style;
    /// Whether a fallen wall is worth an advertisement.
    bool takesRevives = false;

    /// One tap, one gesture, one arrangement of the grid, or a short wait.
    void TakeTurn();
    /// False when the time runs out.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& goal, float seconds);
    /// From the menu or from within a battle, through its result and back to the menu.
    [[nodiscard]] bool FinishBattle();

private:
    void Act();
    bool TapOneOf(std::initializer_list<std::string_view> names);
    void FireUltimates();
    bool PickCard();
    bool Reroll();
    void Arrange();

    TestEngine& _game;
    HandFollower _follower{_game};
};

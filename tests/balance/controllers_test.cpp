/*
 * Checks how the difficulty mode is chosen for a battle and how its result moves the stored mode,
 * and what cat data answers for a kind without a record. Each case starts a fresh game from a save
 * and a tuned balance, plays through events and reads the preference back.
 */
#include "balance/level_difficulty_controller.h"
#include "battle/base/base.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "platform/storage/preferences.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

using enum LevelDifficultType;

/// Level 1 adapts and level 2 is always hard.
GameOptions WithStoredMode(int mode, int level = 1, int lastEarlyWave = 1) {
    // The lambda captures by value, since it runs after this function has returned.
    return {.saved = VeteranSave(level, {{"GameDifficultyType", mode}}), .tune = [=](Balance& balance) {
                auto& difficulty = balance.difficulty;
                difficulty.DifficultyConditionHPWin = 0.5F;
                difficulty.DifficultyConditionLose = lastEarlyWave;
                difficulty.ForcedByLevel[0] = {false, Easy};
                difficulty.ForcedByLevel[1] = {true, Hard};
            }};
}

LevelDifficultType CurrentMode() {
    return Instances::Instance->_LevelDifficultyController->CurrentDifficulty();
}

// Modes count from 0 for Easy to 3 for VeryHard, so -5 becomes Easy and 7 becomes VeryHard. On
// level 2 the stored 0 gives way to the forced Hard.
TEST(Difficulty, ABattleRunsInTheStoredModeOrTheNearestOneUnlessItsLevelIsForced) {
    for (const auto& [stored, level, mode] :
         {std::tuple{2, 1, Hard}, {0, 1, Easy}, {-5, 1, Easy}, {7, 1, VeryHard}, {0, 2, Hard}}) {
        const TestGame game{WithStoredMode(stored, level)};
        EXPECT_EQ(CurrentMode(), mode) << "stored " << stored << " on level " << level;
    }
}

// The threshold of one half is inclusive: 0.5 raises 1 to 2, 0.49 leaves it, and 3 is already the
// top. The running battle keeps its mode.
TEST(Difficulty, AHealthyWinRaisesTheStoredModeForTheNextBattle) {
    for (const auto& [stored, health, after] : {std::tuple{1, 0.5F, 2}, {1, 0.49F, 1}, {3, 1.0F, 3}}) {
        TestGame game{WithStoredMode(stored)};
        game.Tap("Battle");
        Base::Instance->Health = Base::Instance->FullHealth * health;
        EventsManager::FireOnWin();
        EXPECT_EQ(Preferences::GetInt("GameDifficultyType"), after);
        EXPECT_EQ(CurrentMode(), static_cast<LevelDifficultType>(stored));
    }
}

// The same loss counts as early with a last early wave of 1, but not with 0. A stored 0 cannot go
// lower.
TEST(Difficulty, OnlyAnEarlyLossLowersTheStoredMode) {
    for (const auto& [stored, lastEarlyWave, after] : {std::tuple{2, 1, 1}, {2, 0, 2}, {0, 1, 0}}) {
        TestGame game{WithStoredMode(stored, 1, lastEarlyWave)};
        game.Tap("Battle");
        EventsManager::FireOnGameOver();
        EXPECT_EQ(Preferences::GetInt("GameDifficultyType"), after);
    }
}

TEST(CatData, OnlyTheUltimateHasDefaultsForAKindWithoutARecord) {
    const TestGame game;
    const SquadDataController& cats = *Instances::Instance->_SquadDataController;
    EXPECT_EQ(cats.GetCatUltDamageMultiplier(ItemType::Cell_1X1), 1);
    EXPECT_EQ(cats.GetCatUltimateCooldown(ItemType::Cell_1X1), Vec2(10, 10));
    EXPECT_THROW(cats.GetCatDamage(ItemType::Cell_1X1), std::out_of_range);
}

}  // namespace

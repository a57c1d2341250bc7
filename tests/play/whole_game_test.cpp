/*
 * Plays the whole game from an empty store, chapter by chapter, with a patient player and a
 * referee watching. After each battle the spoils are spent and counted, and after each chapter the
 * game restarts to show that progress, gold and talents were stored. At the end the fixture's own
 * counts are compared with the raw values in the save, so every gift, upgrade or talent must go
 * through SpendTheSpoils to be counted.
 */
#include "core/data/cats_data.h"
#include "core/data/level_data.h"
#include "core/data/money_data.h"
#include "core/data/tutorial_data.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/tree_node.h"
#include "support/errands.h"
#include "support/patient_player.h"
#include "support/referee.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

constexpr int Chapters = 5;
/// So many that only a chapter which cannot be won uses them up.
constexpr int AttemptsPerChapter = 15;

int TalentsOwned() {
    return static_cast<int>(std::ranges::count_if(SkillTree::BranchesManager::Instance->GetAllNodes(),
                                                  &SkillTree::TreeNode::IsUnlocked));
}

class WholeGame : public testing::Test {
protected:
    WholeGame() { game.frameTime = 1.0F / 30; }

    void SpendTheSpoils() {
        while (Errands::TakeGift(game)) ++gifts;
        // Upgrades win no battles, so one will do.
        if (upgrades == 0 && Errands::UpgradeCat(game)) ++upgrades;
        while (Errands::BuyTalent(game)) ++talents;
    }

    void WinChapter(int level) {
        // The loop ends when winning unlocks the next chapter. An ASSERT here leaves only this
        // method, which is why the test wraps the call in ASSERT_NO_FATAL_FAILURE.
        for (int attempt = 0; LevelData::AvaibleLevel() == level; ++attempt) {
            ASSERT_LT(attempt, AttemptsPerChapter);
            ASSERT_TRUE(player.FinishBattle());
            ++battles;
            SpendTheSpoils();
        }
        Errands::ShowChapter(game, level);
        EXPECT_TRUE(Errands::OpenChests(game));
    }

    // Adds up countOf over the stored values whose key starts with the prefix. Those values must
    // be ints, or std::get throws.
    int StoredCount(std::string_view prefix, auto countOf) const {
        int total = 0;
        for (const auto& [key, value] : game.save.values)
            if (key.starts_with(prefix)) total += countOf(std::get<int>(value));
        return total;
    }

    // Declared before the referee and the player, which are built from it and so must also go
    // before it.
    TestGame game{{.saved = {}}};
    Referee referee{game};
    PatientPlayer player{game};
    int battles = 0;
    int gifts = 0;
    int upgrades = 0;
    int talents = 0;
};

TEST_F(WholeGame, IsPlayedFromAFreshStoreToTheLastChapter) {
    ASSERT_FALSE(TutorialData::IsComplete());
    player.takesRevives = true;
    for (int level = 1; level <= Chapters; ++level) {
        SCOPED_TRACE(fmt::format("chapter {}", level));
        ASSERT_NO_FATAL_FAILURE(WinChapter(level));
        const float gold = MoneyData::Amount();
        game.Restart();
        ASSERT_EQ(LevelData::AvaibleLevel(), level + 1);
        EXPECT_EQ(MoneyData::Amount(), gold);
        EXPECT_EQ(TalentsOwned(), talents);
    }

    for (const auto& [key, value] : PreferenceValues{{"GameVersion", "1.1"},
                                                     {"AvaibleLevel", Chapters + 1},
                                                     {"AttemptComplete", battles},
                                                     {"TutorialComplete", 1},
                                                     {"IsWaveEndInformComplete", 1},
                                                     {"IsItemSaveComplete", 1}})
        EXPECT_THAT(game.save.values, testing::Contains(testing::Pair(key, value)));
    EXPECT_EQ(referee.Seen().wins, Chapters);
    // Each chapter is won exactly once, so all other battles must have been lost.
    EXPECT_EQ(referee.Seen().losses, battles - Chapters);
    EXPECT_EQ(StoredCount("AttemptCountOfSpecificLevel", std::identity{}), LevelData::AttemptCount());

    // Only the state 2 counts as taken.
    const auto isTaken = [](int state) { return state == 2 ? 1 : 0; };
    // The space at the end of the prefix keeps out the keys that begin with LevelClearance50 and
    // LevelClearance100.
    EXPECT_EQ(StoredCount("LevelClearance ", isTaken), Chapters);
    EXPECT_EQ(StoredCount("IsCatCreated", isTaken), gifts);
    // An item at level 1 adds 0 and one at level 2 adds 1, so the sum is the number of upgrades,
    // of which SpendTheSpoils makes a single one.
    EXPECT_EQ(StoredCount("ItemLevel", [](int level) { return level - 1; }), 1);
    EXPECT_GT(gifts, 0);
    EXPECT_GT(talents, 0);
}

}  // namespace

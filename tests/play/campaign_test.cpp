/*
 * Checks the shipped balance in two ways: by reading the waves of its chapters, and by playing
 * trials of the third chapter with and without the sensible style. The trials depend on their
 * seeds, so the test asks for one win among six sensible runs and none among three others.
 */
#include "support/trial.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

std::set<EnemyType> KindsIn(const WaveInfo& wave) {
    std::set<EnemyType> kinds;
    for (const EnemySpawnInfo& group : wave.SpawnInfos)
        for (const EnemyTypeAndAmountInfo& troop : group.EnemyInfos) kinds.insert(troop.Type);
    return kinds;
}

// The kind must have an entry in the balance, since the search result is read without a check.
float HealthOf(EnemyType kind) {
    return std::ranges::find(ShippedBalance().enemies, kind, &EnemyStatsInfo::Type)->Health;
}

TEST(Campaign, EachChapterBringsNewEnemiesAndEndsOnABossAndEveryKindTurnsUp) {
    std::set<EnemyType> met;
    for (const LevelInfo& chapter : ShippedBalance().levels) {
        EXPECT_THAT(chapter.WaveInfos.size(), testing::AllOf(testing::Ge(8U), testing::Le(15U)));
        // Copied before this chapter's waves are merged in, so that new kinds can be told from old
        // ones.
        const std::set<EnemyType> metBefore = met;
        for (const WaveInfo& wave : chapter.WaveInfos) met.merge(KindsIn(wave));
        EXPECT_GE(met.size(), metBefore.size() + 3);

        // The boss is taken to be the healthiest kind in the chapter's last wave.
        const EnemyType boss = std::ranges::max(KindsIn(chapter.WaveInfos.back()), {}, HealthOf);
        EXPECT_FALSE(metBefore.contains(boss)) << NameOf(boss);
        EXPECT_GE(HealthOf(boss), 5 * HealthOf(EnemyType::Goblin)) << NameOf(boss);
    }
    EXPECT_EQ(met.size(), MemberNames(EnemyType{}).size());
}

TEST(Campaign, MergingDecidesTheThirdChapter) {
    const auto wins = [](bool isSensible) {
        return [isSensible](std::uint32_t seed) {
            const TrialResult result =
                RunTrial({.saved = VeteranSave(3), .seed = seed, .style = {isSensible}});
            EXPECT_NE(result.outcome, TrialResult::Outcome::Stalled) << "seed " << seed;
            return result.IsWon();
        };
    };
    EXPECT_TRUE(std::ranges::any_of(std::array{1, 2, 3, 4, 5, 6}, wins(true)));
    EXPECT_TRUE(std::ranges::none_of(std::array{1, 2, 3}, wins(false)));
}

}  // namespace

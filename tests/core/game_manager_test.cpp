/*
 * Follows a battle through its life cycle: attempts reported to analytics, advertisements between
 * waves, abandoning a level, restarting, and the run-wide state that must start afresh. Much of
 * that state is static (silver, card bonuses, experience, time), so the tests change it, restart
 * or initialize, and read it again. Game time is shared by pauses, holders and the speed boost,
 * and experience and bonuses are added up call by call. Tests that need no scene use a bare engine
 * and initialize the static state themselves.
 */
#include "core/game_manager.h"

#include "battle/base/base.h"
#include "core/data/level_data.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/records/card_records.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "core/run/xp_manager.h"
#include "core/staged_battle.h"
#include "platform/ui/text.h"
#include "services/google_ad_mob_manager.h"

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;

GameManager& Manager() { return TestGame::The<GameManager>(); }

TEST(GameManager, ReportsTheAttemptsBeforeThisOneAndThenCountsIt) {
    StagedBattle battle{{Wave()}, VeteranSave(2, {{"AttemptCount", 8}})};
    EXPECT_THAT(battle.analytics.events, Contains("design Game_started"));
    // The stored 8 is reported as it stands and only then raised to 9, so the start carries
    // Attempt_8 and the win below Attempt_9 for the same battle.
    EXPECT_THAT(battle.analytics.events, Contains("progression start Not_tutorial:Level_2:Attempt_8"));
    EXPECT_EQ(LevelData::AttemptCount(), 9);
    EXPECT_EQ(LevelData::AttemptCountOfSpecificLevel(2), 2);

    EventsManager::FireOnWin();
    EXPECT_THAT(battle.analytics.events, Contains("progression complete Not_tutorial:Level_2:Attempt_9"));
}

/// The waves before whose grid, and at whose start, an advertisement came up in six empty waves.
std::pair<std::vector<int>, std::vector<int>> InterstitialsOn(int level) {
    // Seven waves for six rounds: clearing the last wave brings a win and no wave end, so with
    // only six the wait for the sixth end would fail.
    StagedBattle battle{std::vector(7, Wave()), VeteranSave(level)};
    std::vector<int> beforeGrid;
    std::vector<int> atStart;
    // Gives an advertisement two frames to come up, notes the current wave number if one suspended
    // the scene, and waits until it is gone, so that the next wave does not start behind it.
    const auto sitOutAd = [&](std::vector<int>& seen) {
        battle.Step(2);
        if (Scenes::IsSuspended()) seen.push_back(StagedBattle::Level().CurrentWaveNumber());
        EXPECT_TRUE(battle.RunUntil([] { return !Scenes::IsSuspended(); }));
        // A shown advertisement is not replaced by itself.
        GoogleAdMobManager::googleAdMobManager->LoadInterstitialAd();
    };
    for (int wave = 1; wave <= 6; ++wave) {
        StagedBattle::StartWave();
        sitOutAd(atStart);
        EXPECT_TRUE(battle.RunUntil([&] { return battle.waveEnds == wave; }));
        sitOutAd(beforeGrid);
        battle.RunFor(1);
    }
    return {beforeGrid, atStart};
}

TEST(GameManager, ShowsInterstitialsBeforeEveryThirdWaveAndPastLevelOneWithEveryFifth) {
    EXPECT_THAT(InterstitialsOn(1), testing::Pair(ElementsAre(3, 6), ElementsAre()));
    // Over six waves the multiples of three are 3 and 6, and the only multiple of five is 5. Level
    // 1 differs only in having none at a wave start.
    EXPECT_THAT(InterstitialsOn(2), testing::Pair(ElementsAre(3, 6), ElementsAre(5)));
}

TEST(GameManager, AbandoningRemembersOnlyTheFurthestWaveOfLevelOne) {
    // Three waves are sat out, which reaches wave 4. On level 1 that replaces a stored 2 but not a
    // stored 6, and on level 2 the stored value is left alone.
    for (const auto& [level, stored, after] : {std::tuple{1, 2, 4}, {1, 6, 6}, {2, 2, 2}}) {
        StagedBattle battle{std::vector(5, Wave()), VeteranSave(level, {{"Wave", stored}})};
        for (int wave = 1; wave < 4; ++wave) battle.SitOutWave();
        // Cleared on purpose, so that finding it set afterwards shows that abandoning completes
        // the tutorial.
        TutorialData::SetIsComplete(false);
        Manager().AbadonLevel();
        battle.RunFor(1);
        EXPECT_EQ(LevelData::Wave(), after);
        EXPECT_TRUE(TutorialData::IsComplete());
        EXPECT_TRUE(TestGame::CanReach(TestGame::Find("Battle")));
    }
}

TEST(GameManager, NothingOfABattleCarriesOverIntoTheNext) {
    StagedBattle battle{{Wave(), Wave()}};
    CardsBonusResult::AddCard({.Type = CardType::EachWaveGold, .EachWaveGold = 5});
    battle.SitOutWave();
    // A cleared wave pays 7, and the card adds its 5 on top.
    EXPECT_EQ(SilverCoinData::Amount, 7 + 5);
    TimeManager::SpeedUp2X();
    XpManager::Add(1.5F);

    Manager().Restart();
    battle.Step();
    EXPECT_EQ(SilverCoinData::Amount, 0);
    EXPECT_EQ(CardsBonusResult::EachWaveGold, 0);
    EXPECT_EQ(XpManager::Amount, 0);
    EXPECT_FALSE(XpManager::ShowFillBarFull);
    EXPECT_EQ(TimeManager::Time(), 1);
    // The boost's countdown is back near its full length, too, and not where the last battle left
    // it.
    EXPECT_GT(TimeManager::TimerFor2X(), 179);

    // The old scene's listeners are gone, those without an owner too.
    const int attempts = LevelData::AttemptCount();
    // Fired by hand to count the listeners. One attempt more means that only the new scene
    // answered; a leftover from the old one would make it two. The wave end count stays at 1
    // because the battle's own listener was dropped as well.
    EventsManager::FireOnGameStart();
    EventsManager::FireOnWaveEnd();
    EXPECT_EQ(LevelData::AttemptCount(), attempts + 1);
    EXPECT_EQ(battle.waveEnds, 1);
}

TEST(SpeedBoost, IsBoughtWithAnAdvertisementAndCountsDownOnlyWhileTheBattleRuns) {
    StagedBattle battle{{Wave({Group({{EnemyType::Skeleton, 1}})})}, VeteranSave(2)};
    StagedBattle::StartWave();
    const Text& timer = *Manager()._timerFor2xText;
    Manager().SpeedUp();
    ASSERT_TRUE(battle.RunUntil([] { return TimeManager::Time() == 1.7F; }));

    // Time stands still for these two seconds, and so must the countdown. The text cuts off
    // fractions: 65.7 seconds show as 01:05.
    TimeManager::Pause();
    TimeManager::SetTimerFor2X(65.7F);
    battle.RunFor(2);
    EXPECT_EQ(TimeManager::Time(), 0);
    EXPECT_EQ(timer.text, "01:05");
    EXPECT_TRUE(timer.Object().IsShown());

    TimeManager::Resume();
    battle.RunFor(6);
    // 65.7 less 6 is 59.7, shown as 00:59. The countdown runs in unscaled seconds: at 1.7 times
    // the speed it would have lost 10.2 and shown 00:55.
    EXPECT_EQ(timer.text, "00:59");
}

TEST(SpeedBoost, EndsEvenWhenTheCountdownLandsExactlyOnZero) {
    TestGame game;
    // Both this frame time and the 0.125 below are exact in binary, so two frames bring the
    // countdown to exactly 0 with no rounding error, and the third shows that the boost is over.
    game.frameTime = 0.0625F;
    TimeManager::SpeedUp2X();
    Manager().EnableTimerCountdown();
    TimeManager::SetTimerFor2X(0.125F);
    game.Step(3);
    EXPECT_EQ(TimeManager::Time(), 1);
    EXPECT_FALSE(Manager()._timerFor2xText->Object().Parent()->IsActive());
}

TEST(GameTime, StaysPausedUntilTheLastHolderLetsGo) {
    const TestEngine engine;
    TimeManager::Initialize();
    Tracked cards;
    Tracked settings;
    int resumes = 0;
    EventsManager::OnGameResume.Add(&cards, [&] { ++resumes; });

    // Holding twice counts as one holder, since a single release of the cards is enough below. The
    // temporary holder dies at the end of its statement and its hold goes with it, or time would
    // never run again.
    TimeManager::Hold(cards);
    TimeManager::Hold(cards);
    TimeManager::Hold(settings);
    { TimeManager::Hold(Tracked{}); }
    TimeManager::Release(settings);
    // A plain resume does not override a holder: the cards still hold, so time stays at 0 and no
    // resume is announced.
    TimeManager::Resume();
    EXPECT_EQ(std::pair(TimeManager::Time(), resumes), std::pair(0.0F, 0));

    TimeManager::Release(cards);
    EXPECT_EQ(std::pair(TimeManager::Time(), resumes), std::pair(1.0F, 1));
}

TEST(Experience, FillsOnceACallAndKeepsTheRest) {
    const TestEngine engine;
    XpManager::Initialize();
    Tracked listener;
    std::string heard;
    EventsManager::OnXpFilled.Add(&listener, [&] { heard += "filled "; });
    EventsManager::OnXpGained.Add(&listener, [&] { heard += "gained "; });

    XpManager::Add(0.5F);
    // 0.5 + 2 gives 2.5. One call takes off a single full bar and leaves 1.5, so adding 0 next
    // fills it once more. Filling is announced before gaining.
    XpManager::Add(2);
    EXPECT_EQ(XpManager::Amount, 1.5F);
    XpManager::Add(0);
    EXPECT_EQ(heard, "gained filled gained filled gained ");
}

TEST(CardBonuses, StackWithinTheirLimits) {
    const StagedBattle battle{{Wave()}};
    // Each card halves the value: 0.5, 0.25, 0.125. The fourth would give 0.0625 and is held at
    // 0.1.
    for (const float expected : {0.5F, 0.25F, 0.125F, 0.1F}) {
        CardsBonusResult::AddCard({.Type = CardType::AttakSpeed, .AttackSpeed = 0.5F});
        EXPECT_EQ(CardsBonusResult::AttackSpeed, expected);
    }
    // 1.2 times 1.2 would be 1.44, so the second card is held at 1.25.
    for (const float expected : {1.2F, 1.25F}) {
        CardsBonusResult::AddCard({.Type = CardType::MonsterMoveSpeed, .MonsterMoveSpeed = 1.2F});
        EXPECT_EQ(CardsBonusResult::MonsterMoveSpeed, expected);
    }
    // The factor applies to the current full health, so 100 becomes 150 and then 225. No limit is
    // reached here.
    for (const float expected : {150.0F, 225.0F}) {
        CardsBonusResult::AddCard({.Type = CardType::MaxHP, .MaxHP = 1.5F});
        EXPECT_EQ(Base::Instance->FullHealth, expected);
    }
    CardsBonusResult::AddCard({.Type = CardType::Gold, .GoldAmount = 20});
    EXPECT_EQ(SilverCoinData::Amount, 20);
}

}  // namespace

/*
 * Plays short waves against the clock to pin when enemies appear, when a wave pays and ends, and
 * when a battle is won or lost. A battle is staged, a wave started and time run to just before or
 * just after a deadline, with the base felled or enemies killed in between. The timings build on
 * one another: a group comes after four seconds, a cleared wave ends one second later, and the
 * last one wins after two. Many tests put a fall, a revive or a card offer inside those gaps,
 * where two outcomes could collide. The last ones cover the battle button and stored levels beyond
 * the table.
 */
#include "balance/level_difficulty_controller.h"
#include "battle/base/base.h"
#include "core/data/level_data.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/instances.h"
#include "core/run/time_manager.h"
#include "core/run/xp_manager.h"
#include "core/staged_battle.h"
#include "platform/storage/preferences.h"
#include "screens/adaptation/screen_manager.h"
#include "screens/results/revive_panel_ui.h"
#include "support/grid_play.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using enum EnemyType;

const WaveInfo LoneSkeleton = Wave({Group({{Skeleton, 1}})});

int CountOf(EnemyType kind) {
    return static_cast<int>(std::ranges::count(StagedBattle::Enemies(), kind, &Enemy::_myType));
}

/// Starts the wave and returns its first enemy, a moment after it has appeared.
Enemy& FirstEnemy(StagedBattle& battle) {
    StagedBattle::StartWave();
    // Half a second past the four that a group waits, so the first enemy is there while one spaced
    // a second behind it is not.
    battle.RunFor(4.5F);
    return *StagedBattle::Enemies().at(0);
}

void TakeRevive(StagedBattle& battle) {
    const int before = battle.waveEnds;
    StagedBattle::The<RevivePanelUI>().Revive();
    // Waits for a wave end beyond those already counted, and for the scene to run again. A failed
    // ASSERT leaves only this helper, so the calling test would still go on.
    ASSERT_TRUE(battle.RunUntil([&] { return battle.waveEnds > before && !Scenes::IsSuspended(); }));
}

TEST(Waves, AGroupSpawnsItsAmountsRoundedUpOnTheBandAfterFourSeconds) {
    // At a factor of 1.5 the amounts 3, 1 and 0 become 4.5, 1.5 and 0, rounded up to 5, 2 and 0.
    StagedBattle battle{{Wave({Group({{Skeleton, 3}, {Bat, 1}, {Rat, 0}}, 0)})}, VeteranSave(), 1.5F};
    StagedBattle::StartWave();
    battle.RunFor(3.9F);
    EXPECT_TRUE(StagedBattle::Enemies().empty());
    battle.RunFor(0.3F);

    EXPECT_EQ(CountOf(Skeleton), 5);
    EXPECT_EQ(CountOf(Bat), 2);
    EXPECT_EQ(CountOf(Rat), 0);
    for (const Enemy* enemy : StagedBattle::Enemies()) {
        EXPECT_LE(std::abs(enemy->Position().x), ScreenManager::Instance->_enemySpawnWidth / 2 + 0.1F);
        EXPECT_NEAR(enemy->Position().y, StagedBattle::Level().height, 0.5F);
        EXPECT_EQ(enemy->_waveNumber, 2);
        EXPECT_EQ(enemy->_levelDifficulty, 2);
        EXPECT_EQ(enemy->_waveScalingFactor, 0.5F);
    }
    // The share divides by 6, which is the sum before rounding (4.5 + 1.5), and not by the 7
    // enemies on the field.
    EXPECT_FLOAT_EQ(StagedBattle::Level().GetXpAmountForEnemy(), 1.3F / 6);
}

TEST(Waves, SpawningHoldsDuringAPauseAndTheNextGroupWaitsAtTheGate) {
    StagedBattle battle{{Wave({Group({{Skeleton, 2}}, 1, 1), Group({{Bat, 1}})})}};
    Enemy& first = FirstEnemy(battle);
    // The second skeleton is due about half a second from now, so a pause of three seconds would
    // let it through if spawning did not hold.
    TimeManager::Pause();
    battle.RunFor(3);
    EXPECT_EQ(CountOf(Skeleton), 1);

    TimeManager::Resume();
    battle.RunFor(3);
    EXPECT_EQ(CountOf(Skeleton), 2);
    EXPECT_EQ(CountOf(Bat), 0);

    // The bat stays away while both skeletons live and comes within two frames of the first death,
    // with one still standing.
    StagedBattle::Kill(first);
    battle.Step(2);
    EXPECT_EQ(CountOf(Bat), 1);
}

TEST(Waves, AClearedWavePaysAndEndsASecondLaterAndTheLastOneWinsAfterTwo) {
    StagedBattle battle{{LoneSkeleton, LoneSkeleton}};
    StagedBattle::Kill(FirstEnemy(battle));
    battle.RunFor(0.9F);
    // The pay arrives before the wave end: the 7 is there at 0.9 seconds, while the end is counted
    // only after a full second.
    EXPECT_EQ(SilverCoinData::Amount, 7);
    EXPECT_EQ(battle.waveEnds, 0);
    battle.RunFor(0.2F);
    EXPECT_EQ(battle.waveEnds, 1);
    EXPECT_EQ(StagedBattle::Level().GetWaveAmount(), std::pair(2, 2));

    battle.RunFor(1);
    StagedBattle::Kill(FirstEnemy(battle));
    battle.RunFor(1.9F);
    EXPECT_EQ(battle.wins, 0);
    battle.RunFor(0.2F);
    // The last wave counts as a win and not as a further wave end, and time is stopped.
    EXPECT_EQ(std::tuple(battle.wins, battle.waveEnds, TimeManager::Time()), std::tuple(1, 1, 0));
    EXPECT_EQ(StagedBattle::Level().GetWaveAmount(), std::pair(3, 2));
}

TEST(Waves, TheFirstClearedWaveWaitsForItsTip) {
    StagedBattle battle{{Wave(), Wave()}, VeteranSave(1, {{"IsWaveEndInformComplete", 0}})};
    int tips = 0;
    EventsManager::OnWaveEndInformTutorialStart.Add(&battle, [&] { ++tips; });
    StagedBattle::StartWave();
    // Eight seconds are well past the end of an empty wave, so the wave is held back by the tip
    // alone, and the tip is asked for once and not in each frame.
    battle.RunFor(8);
    EXPECT_EQ(std::pair(tips, battle.waveEnds), std::pair(1, 0));

    TutorialData::SetIsWaveEndInformComplete(true);
    battle.Step();
    EXPECT_EQ(battle.waveEnds, 1);
}

TEST(Waves, AWaveIsNotOverWhileASplitOffWaitsForItsFirstFrame) {
    StagedBattle battle{{LoneSkeleton}};
    Enemy& parent = FirstEnemy(battle);
    parent._divideCount = 1;
    parent._divideType = MiniSpider;
    // Mid-frame, as a shot would: the spawner looks at the field before the split-off's first frame.
    struct Assassin : Behaviour {
        Ref<Enemy> victim;
        void OnFrame() override {
            if (victim) StagedBattle::Kill(*victim);
        }
    };
    // The victim dies inside the frame loop instead of between frames, which leaves a moment with
    // the parent dead and its split-off not yet run. Taking that for a cleared field would pay and
    // win.
    Scenes::NewObject("Assassin").Add<Assassin>().victim = parent;

    battle.RunFor(4);
    EXPECT_EQ(CountOf(MiniSpider), 1);
    EXPECT_EQ(SilverCoinData::Amount, 0);
    EXPECT_EQ(battle.wins, 0);
}

TEST(Waves, AFieldClearedBehindACardOfferDoesNotEndTheWave) {
    StagedBattle battle{{LoneSkeleton, Wave()}};
    Enemy& last = FirstEnemy(battle);
    // Fills the bar and so brings up a card offer, which is left open for the rest of the test.
    XpManager::Add(1);
    StagedBattle::Kill(last);
    battle.RunFor(5);
    EXPECT_EQ(battle.waveEnds, 0);
    EXPECT_EQ(SilverCoinData::Amount, 0);
}

TEST(Waves, AFieldClearedAfterTheBaseFellDoesNotWinBesideTheLoss) {
    StagedBattle battle{{LoneSkeleton}};
    Enemy& last = FirstEnemy(battle);
    // Far more than the base's health of 100, so it falls before the last enemy dies.
    Base::Instance->GetDamage(1000);
    StagedBattle::Kill(last);
    battle.RunFor(5);
    StagedBattle::The<RevivePanelUI>().NoThanks();

    // Not even if everything else were to come back to life.
    Base::Instance->Health = 1;
    TimeManager::Initialize();
    battle.RunFor(5);
    EXPECT_EQ(std::pair(battle.wins, battle.losses), std::pair(0, 1));
    EXPECT_EQ(SilverCoinData::Amount, 0);
}

TEST(Waves, AReviveEndsTheWaveUnpaidAndItIsFoughtAgain) {
    StagedBattle battle{{Wave({Group({{Skeleton, 3}}, 1)}), Wave()}};
    FirstEnemy(battle);
    // Only one of the three skeletons is out by now. The field must still be empty six seconds
    // after the revive, so the other two were called off.
    Base::Instance->GetDamage(1000);
    TakeRevive(battle);
    battle.RunFor(6);

    EXPECT_TRUE(StagedBattle::Enemies().empty());
    EXPECT_EQ(battle.waveEnds, 1);
    // The silver is the gift alone, without the 7 of a cleared wave.
    EXPECT_EQ(SilverCoinData::Amount, RevivePanelUI::SilverGift);
    EXPECT_EQ(StagedBattle::Level().CurrentWaveNumber(), 1);
}

TEST(Waves, AReviveInTheSecondBeforeTheWinReplaysTheLastWave) {
    StagedBattle battle{{Wave()}};
    StagedBattle::StartWave();
    // An empty wave is cleared after about four seconds and won two later, so at 5.5 the win is
    // already pending when the base falls.
    battle.RunFor(5.5F);
    Base::Instance->GetDamage(1000);
    battle.RunFor(2);
    TakeRevive(battle);
    battle.RunFor(1);
    EXPECT_EQ(battle.wins, 0);

    StagedBattle::StartWave();
    // Seven seconds are enough for the replay: four for the group and two for the win.
    EXPECT_TRUE(battle.RunUntil([&] { return battle.wins == 1; }, 7));
}

TEST(Waves, ALossInTheSecondBeforeTheWinCountsAsOneBeyondTheLastWave) {
    // A loss up to wave 1 would lower the mode; this one comes with wave 1 already counted.
    StagedBattle battle{{Wave()}, VeteranSave(1, {{"GameDifficultyType", 2}})};
    Instances::Instance->_LevelDifficultyController->DifficultyConditionLose = 1;
    StagedBattle::StartWave();
    battle.RunFor(5.5F);
    Base::Instance->GetDamage(1000);
    battle.RunFor(2);
    StagedBattle::The<RevivePanelUI>().NoThanks();
    battle.RunFor(1);
    EXPECT_EQ(std::pair(battle.wins, battle.losses), std::pair(0, 1));
    // Reads as wave 2 of 1, because the only wave was counted when it was cleared.
    EXPECT_EQ(StagedBattle::Level().GetWaveAmount(), std::pair(2, 1));
    EXPECT_EQ(Preferences::GetInt("GameDifficultyType"), 2);
}

TEST(BattleButton, NeedsAnAttackerAndAnUnlockedStepAndStartsOneWaveOnly) {
    StagedBattle battle{{LoneSkeleton}};
    int starts = 0;
    EventsManager::OnWaveStart.Add(&battle, [&] { ++starts; });
    StagedBattle::Level().StartWave();
    EXPECT_EQ(battle.audio.TimesPlayed("upgrade_unavaible"), 1);
    EXPECT_EQ(starts, 0);

    // With an attacker in place, only the tutorial stage can refuse the starts that follow.
    GridPlay::PutOnGrid(battle, {{ItemType::Axe, 1}});
    for (const int locked : {12, 13, 14}) {
        TutorialData::TutorialStage = locked;
        StagedBattle::Level().StartWave();
    }
    EXPECT_EQ(starts, 0);

    TutorialData::TutorialStage = TutorialData::FinishedStage;
    StagedBattle::Level().StartWave();
    // Pressed twice in the same frame. One start event and, later, one skeleton show that the
    // second press did nothing.
    StagedBattle::Level().StartWave();
    EXPECT_EQ(starts, 1);
    battle.RunFor(4.1F);
    EXPECT_EQ(CountOf(Skeleton), 1);
}

TEST(BattleButton, SpawnsNothingDuringTheIntroduction) {
    StagedBattle battle{{LoneSkeleton}};
    int starts = 0;
    EventsManager::OnWaveStart.Add(&battle, [&] { ++starts; });
    TutorialData::SetIsGamePlayIntroComplete(false);
    // The grid is empty here, yet the wave start is announced: the need for an attacker does not
    // apply during the introduction.
    StagedBattle::Level().StartWave();
    battle.RunFor(5);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(StagedBattle::Enemies().empty());
}

TEST(Levels, AStoredLevelOutsideTheTablePlaysTheNearestOne) {
    for (const auto& [stored, index] : {std::pair{7, 4}, {0, 0}, {-3, 0}, {INT_MAX, 4}}) {
        TestGame game{{.saved = VeteranSave(1, {{"AvaibleLevel", stored}}), .tune = [](Balance& balance) {
                           balance.levels.resize(5);
                           // Gives each level its own base health, so the health read below tells
                           // which level was loaded: a stored 7 in a table of five must give 104.
                           for (int i = 0; i < 5; ++i) balance.levels[i].BaseHealth = 100 + i;
                       }}};
        LevelData::SetLevel(stored);
        EventsManager::FireOnSelectLevel(stored);
        // The weather is looked up by level too.
        EventsManager::FireOnGameStart();
        EXPECT_EQ(Base::Instance->FullHealth, 100 + index) << stored;
    }
}

}  // namespace

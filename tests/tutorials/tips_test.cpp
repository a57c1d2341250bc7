/*
 * Tests the tips that a player meets after the guided battle: the end of a wave, a new cat, the
 * save slot, the first ultimate and the intro. WithTip makes a veteran's store with a single tip
 * still open and a balance that makes waves short. A test then starts a wave with chosen cats, and
 * checks what the tip holds back, such as the grid or the game's time, and that it lets go
 * afterwards.
 */
#include "battle/enemies/enemies_list.h"
#include "battle/heroes/hero.h"
#include "core/audio/sound_manager.h"
#include "core/data/silver_coin_data.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "grid/grid_panel_ui.h"
#include "tutorials/tips/first_time_ultimate_ready.h"
#include "tutorials/tutorial_game.h"

#include <algorithm>

namespace {

using enum ItemType;

bool IsGridOpen() { return Instances::Instance->_GridPanelUI->IsOpen(); }

/// A player who has one tip still to see. Ultimates charge in a second, and enemies fall at a touch.
GameOptions WithTip(const char* flag, int level = 1) {
    // The 0 replaces the veteran's 1 for this flag, or adds the flag where the veteran's store has
    // none.
    return {.saved = VeteranSave(level, {{flag, 0}}), .tune = [](Balance& balance) {
                for (auto& cat : balance.cats) cat.Stats.ultCoolDwn = Vec2{1};
                for (EnemyStatsInfo& enemy : balance.enemies) enemy.Health = 1;
            }};
}

TEST(WaveEndTip, HoldsTheFirstWavesEndUntilItIsClosedAndNeverComesBack) {
    TutorialGame game{WithTip("IsWaveEndInformComplete")};
    const auto isTipUp = [] { return TestGame::IsShown("WaveEndTip/Root"); };
    game.StartWaveWith({Archer, 3});
    ASSERT_TRUE(game.player.PlayUntil(isTipUp));
    // The wave is over, but the grid must not open behind the tip however long the player waits.
    EXPECT_FALSE(game.RunUntil(IsGridOpen, 10));
    game.Tap("WaveEndTip/Okay");
    ASSERT_TRUE(game.RunUntil(IsGridOpen, 1));

    GridPlay::TapBattle(game);
    // Stops at whichever comes first, so a tip that came back is caught instead of holding the
    // wave until the time runs out.
    ASSERT_TRUE(game.player.PlayUntil([&] { return isTipUp() || IsGridOpen(); }));
    EXPECT_FALSE(isTipUp());
}

TEST(NewCatTip, AnnouncesZeusAndTheSniperAtTheirLevelsFirstAttempt) {
    struct Case {
        int level, attempts;
        std::string cat;
    };
    // The two cats on their levels, the same levels with an attempt behind them, and the levels on
    // either side, which announce nobody.
    for (const Case& each :
         {Case{2, 0, "Zeus"}, {3, 0, "Sniper"}, {2, 1, ""}, {3, 1, ""}, {1, 0, ""}, {4, 0, ""}}) {
        SCOPED_TRACE(testing::Message() << "level " << each.level << " after " << each.attempts);
        // VeteranSave sets this count to 1 for every unlocked level, so a first attempt has to put
        // it back to 0.
        const std::string attempts = "AttemptCountOfSpecificLevel" + std::to_string(each.level);
        TutorialGame game{{.saved = VeteranSave(each.level, {{attempts, each.attempts}})}};
        GridPlay::OpenGrid(game);
        // Both are checked in each case, so the wrong cat's tip fails as well as a missing one.
        for (const std::string cat : {"Zeus", "Sniper"})
            EXPECT_EQ(game.IsShown("NewCatTip/" + cat), cat == each.cat);
        if (!each.cat.empty()) game.Tap("NewCatTip/Okay");
        EXPECT_TRUE(game.CanTap("GridButtons/StartWave"));
    }
}

/// Level 2, just after the save slot has come out.
struct SaveSlotTip : testing::Test {
    TutorialGame game{WithTip("IsItemSaveComplete", 2)};

    void SetUp() override {
        ASSERT_FALSE(game.Find("SaveSlotLocked").IsActive());
        game.StartWaveWith({Archer, 3});
        // The slot comes out only with the grid that follows the first wave.
        ASSERT_TRUE(game.player.PlayUntil(IsGridOpen));
    }

    void ExpectTheSlotForFree() {
        // Compared again at the end: the slot must open without a change in the silver.
        const float silver = SilverCoinData::Amount;
        game.Tap("SaveSlotLocked");
        game.RunFor(0.5F);
        game.Tap("FreeSaveSlot");
        EXPECT_TRUE(game.IsShown("SaveSlotUnlocked") && TutorialData::IsItemSaveComplete());
        EXPECT_EQ(SilverCoinData::Amount, silver);
        EXPECT_TRUE(game.StaysUnguided());
    }
};

TEST_F(SaveSlotTip, PointsAtTheSlotUntilItIsOpened) {
    ASSERT_TRUE(game.PointsAt("SaveSlotLocked"));
    EXPECT_TRUE(game.IsLit(game.Find("SaveSlotLocked")));
    ExpectTheSlotForFree();
}

TEST_F(SaveSlotTip, LeavesTheBattleInTheLightWhenItIsPassedBy) {
    game.RunFor(1);
    GridPlay::TapBattle(game);
    game.RunFor(0.2F);
    EXPECT_TRUE(game.StaysUnguided());
    // The tip has been passed by, but the slot stays free at the next grid.
    ASSERT_TRUE(game.player.PlayUntil([] { return TutorialGame::CanTap("SaveSlotLocked"); }));
    ExpectTheSlotForFree();
}

TEST_F(SaveSlotTip, DoesNotOpenOverAWaveStartedAtOnce) {
    // No wait here, unlike in the test above: the tip has not come up yet when the battle is
    // tapped, and must not appear over the wave.
    GridPlay::TapBattle(game);
    EXPECT_TRUE(game.StaysUnguided());
}

TEST(UltimateTip, HoldsTheBattleUntilTheUltimateIsUsedOrTheTipClosed) {
    // Two ways on: the Axe's ultimate is used, the Wizard's tip is closed.
    for (const auto& [cat, wayOn] :
         {std::pair{Axe, "Ultimates/UltimateIcon"}, {Wizard, "UltimateTip/Close"}}) {
        TutorialGame game{WithTip("IsFirstTimeUltimateReadyComplete")};
        game.StartWaveWith({cat, 4});
        ASSERT_TRUE(game.PointsAt("Ultimates/UltimateIcon"));
        // Closing the settings must not set time going again while the tip still holds it.
        for (const char* button : {"OpenSettings", "Settings/Close"}) {
            game.Tap(button);
            game.RunFor(0.5F);
        }
        EXPECT_EQ(TimeManager::Time(), 0);

        game.Tap(wayOn);
        EXPECT_EQ(TimeManager::Time(), 1);
        EXPECT_FALSE(game.IsShown("UltimateTip/Root"));
        game.RunFor(0.2F);
        EXPECT_TRUE(game.StaysUnguided());
        game.Restart();
        // Once seen, the tip is not even created in the next launch.
        EXPECT_THAT(Scenes::FindAll<FirstTimeUltimateReady>(), testing::IsEmpty());
    }
}

// A line that has not been said yet is already a child of the root, but scaled to 0, so the scale
// decides what counts.
int IntroLinesShown() {
    return static_cast<int>(std::ranges::count_if(
        TestGame::Find("Intro/Root").Children(),
        [](const auto* child) { return child->name == "ui_bubble" && child->Scale().x > 0; }));
}

TEST(Intro, SaysItsThreeLinesAndThenStartsTheWave) {
    TutorialGame game{WithTip("IsGamePlayIntroComplete")};
    game.StartWaveWith({Archer, 1});
    struct Beat {
        float wait;
        bool press;
        int lines;
    };
    // The first line comes by itself and the second at a press, but not at one that follows too soon.
    for (const Beat& beat : {Beat{0.8F, false, 0},
                             {0.3F, false, 1},
                             {0.5F, true, 2},
                             {0, true, 2},
                             {2.5F, false, 2},
                             {0.5F, false, 3},
                             {1, true, 3}}) {
        game.RunFor(beat.wait);
        if (beat.press) game.Tap(Vec2{540, 1200});
        game.Step(2);
        EXPECT_EQ(IntroLinesShown(), beat.lines);
        // Time stands still through all the beats, even after the last press.
        EXPECT_EQ(TimeManager::Time(), 0);
    }
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown("Intro/Root"));
    EXPECT_TRUE(game.RunUntil(EnemiesList::IsAnyJustCreatedEnemy, 5));
    // One Archer was placed, so the wave must have sent out one hero, not a second set.
    EXPECT_EQ(Scenes::FindAll<Hero>().size(), 1U);
}

TEST(Intro, HasItsOwnTuneAndLeavesTheBattleMusicToTheWave) {
    TutorialGame game{WithTip("IsGamePlayIntroComplete")};
    game.StartWaveWith({Archer, 1});
    // Still inside the intro, so the battle music must not have begun.
    game.RunFor(3);
    EXPECT_EQ(game.audio.TimesPlayed("game_play_introduction_bg"), 1);
    EXPECT_EQ(game.audio.TimesPlayed("game_play_bg"), 0);
    EXPECT_TRUE(game.RunUntil([&] { return game.audio.TimesPlayed("game_play_bg") == 1; }, 10));
}

TEST(Intro, GivesTheGridItsTuneBackWhenNoFighterGoesOut) {
    TutorialGame game{WithTip("IsGamePlayIntroComplete")};
    // Lucky does not fight, so the intro ends back at the grid instead of in a wave.
    game.StartWaveWith({Lucky, 1});
    ASSERT_TRUE(game.RunUntil(IsGridOpen, 11));
    // Lets the change of music finish before the clip and the volume are read.
    game.RunFor(2.1F);
    const AudioSource& music = *std::ranges::find(SoundManager::Instance->sources, VolumeLevels::Background,
                                                  &AudioSourceUnit::VolumeLevel)
                                    ->AudioSource;
    EXPECT_EQ(music.clip, "grid_manager_bg");
    EXPECT_FLOAT_EQ(music.Volume(), 0.25F);
}

TEST(Intro, SendsAPlayerWithoutAFighterBackToTheGridAsItWasLeft) {
    // On level 2, where the end of a first wave would also bring the save slot's tip.
    GameOptions options = WithTip("IsGamePlayIntroComplete", 2);
    // Leaves a second tip open, which would show itself if this return to the grid were taken for
    // the end of a wave.
    options.saved.insert_or_assign("IsItemSaveComplete", 0);
    TutorialGame game{options};
    // Gold for each wave, so that a payment made by mistake would show in the silver.
    CardsBonusResult::EachWaveGold = 5;
    game.StartWaveWith({Lucky, 1});
    const std::vector<Item*> offer = GridPlay::OnTable();
    const float silver = SilverCoinData::Amount;
    EXPECT_FALSE(IsGridOpen());
    ASSERT_TRUE(game.RunUntil(IsGridOpen, 11));
    game.RunFor(1);

    EXPECT_FALSE(game.IsShown("BattleHud"));
    EXPECT_FALSE(game.IsShown("BaseBars"));
    // Compares the pointers: the very same items must lie on the table, not a new offer of the
    // same kinds.
    EXPECT_EQ(GridPlay::OnTable(), offer);
    EXPECT_EQ(SilverCoinData::Amount, silver);
    EXPECT_FALSE(game.Find("SaveSlotLocked").IsActive());

    // With a fighter on the grid the same battle button has to start a real wave.
    GridPlay::PutOnGrid(game, {{Archer, 1}});
    GridPlay::TapBattle(game);
    EXPECT_TRUE(game.RunUntil(EnemiesList::IsAnyJustCreatedEnemy, 5));
}

}  // namespace

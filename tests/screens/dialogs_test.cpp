/*
 * Opens the game's dialogs by tapping and checks what they change, when the battle behind them
 * resumes and which answers count. The main concern is the pause, which dialogs, advertisements
 * and card offers all hold, so closing one must not resume a battle that another still stops. A
 * dialog needs a moment before it takes taps, which is why most tests open it with TapAndWait.
 * Settings, rewards and the attempt count are read back from the static data classes.
 */
#include "core/data/level_data.h"
#include "core/data/rewarded_data.h"
#include "core/data/sound_data.h"
#include "core/events_manager.h"
#include "core/run/time_manager.h"
#include "core/run/xp_manager.h"
#include "platform/ui/image.h"
#include "screens/dialogs/are_you_sure.h"
#include "screens/dialogs/to_get_panel_ui.h"
#include "screens/quiet_wave.h"

#include <gtest/gtest.h>

namespace {

// Waits until the opened dialog accepts taps; one that comes too soon is ignored, as the double
// tap test shows.
void TapAndWait(TestGame& game, std::string_view button) {
    game.Tap(button);
    game.RunFor(0.4F);
}

TEST(Dialogs, EachSettingsRowFlipsItsOwnSwitchAndTheMenuOffersNoWayHome) {
    TestGame game;
    TapAndWait(game, "OpenSettings");
    EXPECT_FALSE(game.IsShown("Settings/Home"));
    // Pairs each row with the getter of its switch, so a row wired to the wrong one fails under
    // its own name.
    for (const auto& [row, isOn] : {std::pair{"Settings/Music", &SoundData::Music},
                                    {"Settings/Sound", &SoundData::Sound},
                                    {"Settings/Haptics", &SoundData::Haptic}}) {
        EXPECT_TRUE(isOn()) << row;
        game.Tap(row);
        EXPECT_FALSE(isOn()) << row;
    }
    game.Tap("Settings/Close");
    EXPECT_FALSE(game.IsShown("Settings"));
}

TEST(Dialogs, LeavingABattleAsksFirst) {
    QuietWave game;
    const auto& question = game.The<AreYouSureHome>();
    TapAndWait(game, "OpenSettings");
    TapAndWait(game, "Settings/Home");
    EXPECT_EQ(question.BG->sprite, question.normalExit);
    game.Tap("LeaveDialog/Stay");
    // Staying only returns to the settings, which still hold the pause until they are closed too.
    EXPECT_TRUE(game.IsPaused());
    game.Tap("Settings/Close");
    EXPECT_FALSE(game.IsPaused());

    // Between waves the same question comes with a different picture.
    EventsManager::FireOnWaveEnd();
    TapAndWait(game, "OpenSettings");
    TapAndWait(game, "Settings/Home");
    EXPECT_EQ(question.BG->sprite, question.tutorialExit);
    // Taken before the double tap, whose second half may land on the menu that replaces the
    // battle.
    const int attempts = LevelData::AttemptCount();
    game.DoubleTap("LeaveDialog/Leave");
    game.Settle();
    EXPECT_TRUE(game.IsShown("GoldHolder/Gold"));
    EXPECT_EQ(LevelData::AttemptCount(), attempts) << "the second tap started a battle";
    EXPECT_FALSE(game.IsPaused());
}

TEST(Dialogs, ADoubleTapOnHomeDoesNotAnswerTheQuestion) {
    QuietWave game;
    TapAndWait(game, "OpenSettings");
    const Vec2 home = game.Find("Settings/Home").Position();
    // Tries the middle of the button and a point on either side, since an answer of the question
    // may appear under any of them.
    for (const float x : {-150.0F, 0.0F, 150.0F}) {
        game.Tap(home + Vec2{x, 0});
        game.RunFor(0.2F);
        game.Tap(home + Vec2{x, 0});
        game.RunFor(0.4F);
        // Stands in for a check: the question must still be open for Stay to be tapped.
        game.Tap("LeaveDialog/Stay");
    }
}

TEST(Dialogs, ClosingOneDoesNotResumeTheBattleBehindACardOffer) {
    for (const auto& [open, close] :
         {std::pair{"OpenSettings", "Settings/Close"}, {"SpeedBoost", "SpeedBoostDialog/NoThanks"}}) {
        QuietWave game{{.saved = VeteranSave(2)}};
        TapAndWait(game, open);
        EXPECT_TRUE(game.IsPaused()) << open;
        // Fills the bar while the dialog is open, so the card offer has to take over the pause
        // when the dialog closes.
        XpManager::Add(1);
        game.Tap(close);
        game.Settle();
        EXPECT_TRUE(game.IsPaused()) << open;
        game.Tap("Card1");
        game.Settle();
        EXPECT_FALSE(game.IsPaused()) << open;
    }
}

TEST(Dialogs, TheSpeedBoostClosesItsDialogAndShowsItsTimer) {
    QuietWave game{{.saved = VeteranSave(2)}};
    EXPECT_FALSE(game.IsShown("BoostTimer"));
    TapAndWait(game, "SpeedBoost");
    game.WatchAd("SpeedBoostDialog/Watch");
    EXPECT_FALSE(game.IsShown("SpeedBoostDialog"));
    EXPECT_FLOAT_EQ(TimeManager::Time(), 1.7F);
    game.RunFor(0.5F);
    EXPECT_EQ(game.Words("BoostTimer"), "02:59");
}

TEST(Dialogs, TheAutomaticUltimateWaitsForATopCatAndAReadyAdvertisement) {
    QuietWave game{{.saved = VeteranSave(2)}};
    auto& offer = *AreYouSureAutoUltimate::Instance;
    EventsManager::FireOnItemCreate(ItemType::Archer, 3);
    // Ready, but a level 3 cat is not enough.
    offer.OnRewardedStatusChange(true);
    EXPECT_FALSE(game.IsShown("AutoUltimate"));
    EventsManager::FireOnItemCreate(ItemType::Archer, 4);
    EXPECT_FALSE(game.IsShown("AutoUltimate"));

    // Readiness has to be reported again after the level 4 cat appears; the earlier report no
    // longer counts.
    offer.OnRewardedStatusChange(true);
    TapAndWait(game, "AutoUltimate");
    // Asking for the advertisement does not end the pause or grant anything. Declining afterwards
    // resumes the battle with the reward still off.
    game.Tap("AutoUltimateDialog/Watch");
    EXPECT_TRUE(game.IsPaused());
    game.Tap("AutoUltimateDialog/NoThanks");
    EXPECT_FALSE(game.IsPaused());
    EXPECT_FALSE(RewardedData::IsAutoUltimate);
}

TEST(Dialogs, TheToGetPanelShowsOneKindAndRunsOnlyTheLatestClosingAction) {
    TestGame game;
    auto& panel = game.The<ToGetPanelUI>();
    std::string calls;
    // The letter is captured by value because the returned callback outlives this call, while
    // calls is shared by all of them.
    const auto note = [&calls](char letter) { return [&calls, letter] { calls += letter; }; };
    panel.OpenPanel(ItemType::Axe, note('a'), note('b'));
    // Opening again without closing replaces the first kind and both its callbacks, so neither a
    // nor b may be heard later.
    panel.OpenPanel(ItemType::CellRewarded_2, note('c'), note('d'));
    for (const auto& [kind, picture] : panel._listOfVisuals)
        EXPECT_EQ(picture->IsShown(), kind == ItemType::CellRewarded_2);

    game.RunFor(0.4F);
    game.Tap("ToGetDialog/Watch");
    // Watching runs the second callback of the latest opening and leaves the first one alone.
    EXPECT_EQ(calls, "d");
    EXPECT_FALSE(panel.IsOpen());
}

}  // namespace

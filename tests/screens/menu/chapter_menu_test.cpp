/*
 * Runs the chapter picker of the main menu inside a whole game and checks what the player sees
 * against what is stored. A test starts a TestGame, mostly from a prepared save, taps scene
 * objects by name and then reads the menu's widgets next to LevelData and MoneyData. The helpers
 * reduce the nine progress dots to a string and the active sceneries to chapter numbers, so one
 * comparison covers a whole row. Chest tests let time pass before they read the balance, except
 * where quitting early is the point.
 */
#include "core/data/level_data.h"
#include "core/data/money_data.h"
#include "core/data/tutorial_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/menu/main_menu_ui.h"
#include "support/test_game.h"
#include "utils/mouse_events.h"

#include <gmock/gmock.h>

namespace {

constexpr float CoinFlightSeconds = 1.5F;

// Looks the menu up at each call, so it can be used again after a Restart or a scene reload
// without holding on to an earlier object.
MainMenuUI& Menu() { return TestGame::The<MainMenuUI>(); }

/// The nine dots from left to right: a tick as 'V', a green dot as '*', a white one as '.'.
std::string Dots() {
    std::string dots;
    for (const Ref<Image>& dot : Menu()._dotsImage) {
        // The tick is tested before the sprite, so a dot that is disabled and has its first child
        // active counts as 'V' whichever sprite it still carries.
        const bool ticked = !dot->IsEnabled() && dot->Object().Child(0).IsActive();
        dots += ticked ? 'V' : dot->sprite == Menu()._greenDotSrite ? '*' : '.';
    }
    return dots;
}

// Returns a list of chapter numbers counted from 1, so that two sceneries left active together
// would fail a test as surely as a wrong one.
std::vector<int> ShownSceneries() {
    std::vector<int> levels;
    int level = 0;
    for (const EnvironmentInfo& chapter : Menu()._environmentInfos) {
        ++level;
        if (chapter.EnvironmentObject->IsActive()) levels.push_back(level);
    }
    return levels;
}

TEST(ChapterMenu, ArrowsChooseUnlockedChaptersAndOnlyShowLockedOnes) {
    TestGame game{{.saved = VeteranSave(2)}};
    EXPECT_EQ(Menu()._chapterNameText->text, "CHAPTER 2");

    game.Tap("Next chapter");
    EXPECT_EQ(Menu()._chapterNameText->text, "CHAPTER 3");
    EXPECT_EQ(Menu()._planetNameText->text, Menu()._environmentInfos[2].Name);
    EXPECT_EQ(Menu()._environmenImage->sprite, Menu()._environmentInfos[2].LockSprite);
    EXPECT_FALSE(Menu()._battleButton->IsShown());
    // Browsing to locked chapter 3 changes the label and picture, but the stored level and the
    // scenery stay at 2. Index 2 above is chapter 3, as the array counts from 0.
    EXPECT_EQ(LevelData::Level(), 2);
    EXPECT_THAT(ShownSceneries(), testing::ElementsAre(2));

    game.Tap("Previous chapter");
    game.Tap("Previous chapter");
    EXPECT_EQ(LevelData::Level(), 1);
    EXPECT_THAT(ShownSceneries(), testing::ElementsAre(1));
    EXPECT_TRUE(Menu()._battleButton->IsShown());
    EXPECT_FALSE(Menu()._leftArrow->IsShown());
}

TEST(ChapterMenu, OpensOnAPlayableChapterAfterTheLastWin) {
    TestGame game{{.saved = VeteranSave(6)}};
    // The save is one past the last chapter: 6 is unlocked, yet the menu stops at 5 and offers no
    // arrow further right.
    EXPECT_EQ(Menu()._chapterNameText->text, "CHAPTER 5");
    EXPECT_EQ(LevelData::Level(), 5);
    EXPECT_FALSE(Menu()._rightArrow->IsShown());
    EXPECT_TRUE(game.CanReach(*Menu()._battleButton));
}

TEST(ChapterMenu, BattleButtonIsGuidedOnlyForThoseWhoNeverGotPastTheFirstWave) {
    struct Case {
        int unlocked;
        int wave;
        bool guided;
    };
    for (const auto& [unlocked, wave, guided] : {Case{1, 1, true}, Case{1, 2, false}, Case{2, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "unlocked " << unlocked << ", wave " << wave);
        TestGame game{{.saved = VeteranSave(unlocked, {{"Wave", wave}})}};
        // With two chapters unlocked the menu opens on the second, so this steps back to make all
        // three cases fight on level 1.
        if (unlocked > 1) game.Tap("Previous chapter");
        // Held across the tap on purpose: the reference turns false once its menu is destroyed,
        // which shows whether the scene was reloaded.
        const Ref<MainMenuUI> menuBefore = Menu();

        game.Tap(*Menu()._battleButton);
        game.Step(2);

        EXPECT_EQ(TutorialData::IsComplete(), !guided);
        ASSERT_EQ(static_cast<bool>(menuBefore), !guided) << "only the guided battle reloads the scene";
        EXPECT_EQ(LevelData::Level(), 1);
        if (!guided) {
            EXPECT_FALSE(Menu().IsOpen());
        }
    }
}

TEST(ChapterMenu, EachChestPaysOnceAndStaysOpen) {
    TestGame game{{.saved = VeteranSave(
                       1, {{"LevelClearance 1", 1}, {"LevelClearance50 1", 1}, {"LevelClearance100 1", 1}})}};
    struct Step {
        const char* chest;
        float gold;
        const char* dots;
    };
    // Gold is the running total: 100, then 50 more, then 200 more. Chests 1, 2 and 3 tick the dots
    // at positions 0, 4 and 8. Each chest is tapped twice, so a second payment would show in the
    // total.
    for (const auto& [chest, gold, dots] :
         {Step{"Chest 2", 100, ".***V...."}, Step{"Chest 1", 150, "V***V...."},
          Step{"Chest 3", 350, "V***V***V"}}) {
        game.Tap(chest);
        game.Tap(chest);
        game.RunFor(CoinFlightSeconds);
        EXPECT_EQ(MoneyData::Amount(), gold);
        EXPECT_EQ(Dots(), dots);
    }
    EXPECT_EQ(game.audio.TimesPlayed("chest"), 3);

    game.Restart();
    game.Tap("Chest 3");
    game.RunFor(CoinFlightSeconds);
    EXPECT_EQ(MoneyData::Amount(), 350);
    EXPECT_EQ(Menu()._thirdChest->sprite, Menu()._openedChest);
}

TEST(ChapterMenu, AChestOpenedJustBeforeQuittingIsStillPaid) {
    TestGame game{{.saved = VeteranSave(1, {{"LevelClearance 1", 1}})}};
    game.Tap("Chest 1");
    // No time passes between tap and restart, so the 50 gold must not depend on the coins
    // finishing their flight.
    game.Restart();
    EXPECT_EQ(MoneyData::Amount(), 50);
}

TEST(ChapterMenu, NothingOfOneChaptersChestsLingersOnTheNext) {
    // A stored 1 is a chest that is earned and waiting, a 2 one already taken. Chapter 2 therefore
    // opens with two ticks, and chapter 1 shows none.
    TestGame game{{.saved = VeteranSave(2, {{"LevelClearance 1", 1},
                                            {"LevelClearance50 1", 1},
                                            {"LevelClearance 2", 2},
                                            {"LevelClearance50 2", 2},
                                            {"LevelClearance100 2", 1}})}};
    ASSERT_EQ(Dots(), "V***V....");
    game.Tap("Previous chapter");
    EXPECT_EQ(Dots(), ".........");

    // Not earned here, though chapter 2's is.
    game.Tap("Chest 3");
    game.RunFor(CoinFlightSeconds);
    EXPECT_EQ(MoneyData::Amount(), 0);
    EXPECT_EQ(LevelData::GetLevelClearance100(2), 1);
}

TEST(ChapterMenu, ArrowsPointTowardsAWaitingChest) {
    // Chapter 3 has the one waiting chest that counts: the left arrow is marked from chapter 4,
    // neither arrow on 3 itself, and the right one from 2. The taken chest of chapter 1 and the
    // entry for level 10 mark nothing.
    TestGame game{{.saved = VeteranSave(
                       4, {{"LevelClearance50 3", 1}, {"LevelClearance 1", 2}, {"LevelClearance 10", 1}})}};
    const auto marks = [] {
        return std::pair{Menu()._leftArrow->Child(0).IsActive(), Menu()._rightArrow->Child(0).IsActive()};
    };
    EXPECT_EQ(marks(), std::pair(true, false));
    game.Tap("Previous chapter");
    EXPECT_EQ(marks(), std::pair(false, false));
    game.Tap("Previous chapter");
    EXPECT_EQ(marks(), std::pair(false, true));
}

TEST(ChapterMenu, LiesOnTheUiLayer) {
    const TestGame game;
    const Vec2 button = game.Find("MenuBand/Battle").WorldBox().Centre();
    EXPECT_TRUE(Utils::MouseEvents::IsPointerOverUIObject(button));
}

}  // namespace

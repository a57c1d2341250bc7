/*
 * Exercises the bottom tab bar and the collection album through a running game. OpenTabs is the
 * shared probe: it lists the open screens and, on the way, checks every tab's highlight against
 * its screen. Saves set single preference keys to lock tabs or to leave gifts and upgrades
 * waiting, and the tests then tap, or raise the click directly, and read icons, panels and the
 * balance.
 */
#include "core/data/cats_data.h"
#include "core/data/money_data.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "screens/cats/cats_panel_ui.h"
#include "screens/menu/bottom_panel.h"
#include "screens/menu/collection_item.h"
#include "screens/menu/main_menu_ui.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

BottomPanel& Bar() { return *BottomPanel::instance; }

/// The tabs whose screens are open, each of which must be the ones highlighted too.
std::vector<std::string> OpenTabs() {
    const std::tuple<const char*, const UIPanel&, Ref<SceneObject>> tabs[]{
        {"Shop tab", TestGame::The<ShopPanelUI>(), Bar()._shopSelectBG},
        {"Cats tab", TestGame::The<CatsPanelUI>(), Bar()._catsSelectedBG},
        {"Battle tab", TestGame::The<MainMenuUI>(), Bar()._battleSelectedBG},
        {"Talents tab", TestGame::The<TalentTreePanelUI>(), Bar()._talentTreeSelectBG},
        {"Collection tab", TestGame::The<CollectionPanelUI>(), Bar()._collectionSelectBG}};
    std::vector<std::string> open;
    // The expectation runs for all five tabs, open or not, so a highlight left on behind a closed
    // screen fails too. Results follow the table's order, which ElementsAre relies on.
    for (const auto& [name, panel, highlight] : tabs) {
        EXPECT_EQ(highlight->IsShown(), panel.IsOpen()) << name;
        if (panel.IsOpen()) open.emplace_back(name);
    }
    return open;
}

TEST(TabBar, EachTabOpensItsScreenAloneWithOneClickUntilABattleHidesAll) {
    TestGame game;
    EXPECT_THAT(OpenTabs(), ElementsAre("Battle tab"));
    // The Cats tab comes twice in a row: tapping the tab that is already open must leave it open
    // and still make one click. Sounds are compared with the count before the tap, since they add
    // up over the loop.
    for (const char* tab :
         {"Shop tab", "Cats tab", "Cats tab", "Talents tab", "Collection tab", "Battle tab"}) {
        const int clicks = game.audio.TimesPlayed("ui_click");
        game.Tap(tab);
        game.RunFor(0.3F);
        EXPECT_THAT(OpenTabs(), ElementsAre(tab));
        EXPECT_EQ(game.audio.TimesPlayed("ui_click"), clicks + 1) << tab;
    }

    game.Tap("Main menu/Battle");
    EXPECT_THAT(OpenTabs(), ElementsAre());
    EXPECT_FALSE(Bar().IsOpen());
}

TEST(TabBar, TabsUnlockWithProgress) {
    struct Case {
        const char* tab;
        const char* key;
        // The highest value of the key at which the tab is still locked. One more must open it:
        // with AttemptComplete, 1 is locked and 2 is open; for a flag it is 0 and 1.
        int lockedAt;
    };
    for (const auto& [tab, key, lockedAt] :
         {Case{"Collection tab", "AttemptComplete", 1}, Case{"Collection tab", "IsUpgradeCatsComplete", 0},
          Case{"Talents tab", "AttemptCount", 2}, Case{"Talents tab", "IsCollectionComplete", 0},
          Case{"Shop tab", "IsUpgradeCatsComplete", 0}}) {
        for (const bool locked : {true, false}) {
            SCOPED_TRACE(testing::Message() << tab << " by " << key << (locked ? ", locked" : ""));
            TestGame game{{.saved = VeteranSave(1, {{key, locked ? lockedAt : lockedAt + 1}})}};
            // Past any tutorial that the missing flag starts.
            game.Find(tab).Get<Button>().Clicked.Raise();
            EXPECT_THAT(OpenTabs(), ElementsAre(locked ? "Battle tab" : tab));
        }
    }
}

TEST(TabBar, MarksWhatWaitsOnTheOtherTabs) {
    // An upgrade is set to cost 2 cards and 60 gold. The player has the 2 cards but 10 gold, so
    // only the gift is marked at first. Taking the level 1 gift adds 50, which makes exactly 60
    // and brings up the Cats mark.
    TestGame game{{.saved = VeteranSave(
                       1, {{"MoneyAmount", 10.0F}, {"ItemCardAmountAxe", 2}, {"IsCatCreatedArcher1", 1}}),
                   .tune = [](Balance& balance) { balance.upgrades = {.cards = {2}, .gold = {60}}; }}};
    const auto marks = [] {
        return std::pair{Bar()._catsAlertIcon->IsShown(), Bar()._collectionAlertIcon->IsShown()};
    };
    EXPECT_EQ(marks(), std::pair(false, true));

    game.Tap("Collection tab");
    // Opening a tab hides its mark even though the gift inside has not been taken yet.
    EXPECT_EQ(marks(), std::pair(false, false));
    game.Tap("Album/Archer 1");
    game.RunFor(1.5F);
    game.Tap("Shop tab");
    EXPECT_EQ(marks(), std::pair(true, false));
    game.Tap("Cats tab");
    EXPECT_EQ(marks(), std::pair(false, false));
}

TEST(TabBar, ALockedCollectionTabNeverWearsTheGiftsMark) {
    struct Case {
        const char* key;
        int value;
        bool locked;
    };
    // After the first battle, before the upgrade lesson, and once both are behind the player.
    for (const auto& [key, value, locked] :
         {Case{"AttemptComplete", 1, true}, Case{"IsUpgradeCatsComplete", 0, true},
          Case{"AttemptComplete", 2, false}}) {
        SCOPED_TRACE(testing::Message() << key << " " << value);
        TestGame game{{.saved = VeteranSave(1, {{"IsCatCreatedArcher1", 1}, {key, value}})}};
        // Without a gift waiting, a missing mark would prove nothing, so the test stops here if
        // the save did not produce one.
        ASSERT_TRUE(CatsData::IsAnyGiftToCollect());
        // The second look comes after a visit to another tab and back, so a mark that is refreshed
        // by switching screens is checked as well.
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(Bar()._lockCollectionIcon->IsShown(), locked);
            EXPECT_EQ(Bar()._collectionAlertIcon->IsShown(), !locked);
            game.Find("Cats tab").Get<Button>().Clicked.Raise();
            game.Find("Battle tab").Get<Button>().Clicked.Raise();
        }
    }
}

TEST(TabBar, SlidesBetweenItsMarkersEvenWhileTheWindowIsResized) {
    TestGame game;
    // Both positions are read at the moment of the call, so after a resize the bar is measured
    // against where the marker stands now.
    const auto distanceTo = [](const Ref<SceneObject>& marker) {
        return glm::distance(Bar().bottomBar->Position(), marker->Position());
    };
    game.RunFor(2);
    EXPECT_LT(distanceTo(Bar().bottomBarUp), 0.1F);

    Bar().BannerDown();
    game.Step(3);
    // The window changes size while the bar is still sliding. It must end at the marker's new
    // place, so a target remembered from the start of the slide would miss.
    game.Resize({1920, 1080});
    game.RunFor(0.4F);
    EXPECT_LT(distanceTo(Bar().bottomBarDown), 0.1F);
}

TEST(Collection, AGiftPaysByLevelOnceAndOtherCellsPayNothing) {
    // A stored 1 is a gift waiting and a 2 one already taken, while Archer 2 has no entry and
    // stays locked. Of the four taps in the row only the first on Archer 3 pays: 3 times 50 is
    // 150.
    TestGame game{{.saved = VeteranSave(1, {{"IsCatCreatedArcher3", 1}, {"IsCatCreatedArcher1", 2}})}};
    const auto tapTheRow = [&game] {
        game.Tap("Collection tab");
        for (const char* cell : {"Album/Archer 1", "Album/Archer 2", "Album/Archer 3", "Album/Archer 3"})
            game.Tap(cell);
        game.RunFor(1.5F);
    };
    tapTheRow();
    EXPECT_EQ(MoneyData::Amount(), 150);

    game.Restart();
    // The same taps after a restart add nothing, so the taken gift must have been saved and not
    // just remembered by the screen.
    tapTheRow();
    EXPECT_EQ(MoneyData::Amount(), 150);
    const SceneObject& taken = game.Find("Album/Archer 3");
    EXPECT_EQ(taken.Get<Image>().sprite, taken.Get<CollectionItem>().UnlockedSprite);
    const SceneObject& unmet = game.Find("Album/Archer 2");
    EXPECT_EQ(unmet.Get<Image>().sprite, unmet.Get<CollectionItem>().LockedSprite);
}

TEST(Collection, TheLastRowIsReachedByDraggingOverAGiftWithoutTakingIt) {
    TestGame game{{.saved = VeteranSave(1, {{"IsCatCreatedLucky1", 1}, {"IsCatCreatedSniper4", 1}})}};
    game.Tap("Collection tab");
    // Taken once, before the album moves, so that every drag starts at the same point, the first
    // of them on Lucky 1's waiting gift.
    const Vec2 grip = game.Find("Album/Lucky 1").Position();
    // Makes sure the last row really starts out of reach; otherwise the drags would not be needed
    // for the tap below.
    EXPECT_FALSE(game.CanReach(game.Find("Album/Sniper 4")));
    for (int drags = 0; drags < 3; ++drags) game.Drag(grip, grip + Vec2{0, 900});
    game.Tap("Album/Sniper 4");
    game.RunFor(1.5F);
    // The level 4 gift pays 4 times 50. Had a drag also taken Lucky 1's gift, the total would be
    // 250.
    EXPECT_EQ(MoneyData::Amount(), 200);
}

}  // namespace

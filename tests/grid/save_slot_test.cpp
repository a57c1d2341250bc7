/*
 * Covers the slot that keeps one item through a reroll, and the dialog that unlocks it. The
 * fixture starts with the slot locked; tests of the slot itself unlock it directly through the
 * dialog object, while the others go through the silver, free or advertisement buttons. The slot
 * must become free again whenever its item leaves, whether the player moves it or the game does.
 */
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "grid/grid_fixture.h"
#include "grid/save_equipment.h"
#include "grid/save_equipment_panel_ui.h"

namespace {

using enum ItemType;

class SaveSlot : public testing::Test {
protected:
    // Has to stay the first member: the two lookups below search the scene that it builds, and
    // members are initialised in the order of their declaration.
    OpenGridGame game{{.saved = VeteranSave(3, {{"IsItemSaveComplete", 0}})}};
    SaveEquipmentPanelUI& dialog = TestEngine::The<SaveEquipmentPanelUI>();
    SaveEquipment& slot = TestEngine::The<SaveEquipment>();

    void OpenDialog() {
        game.Tap("SaveSlotLocked");
        game.RunFor(0.3F);
    }

    void Park(const Item& item) { DragToPoint(game, item, slot.Object().WorldBox().Centre()); }
    bool IsUnlocked() const { return slot.Object().IsShown(); }
};

TEST(SaveSlotInLevelOne, IsHidden) {
    const OpenGridGame game;
    EXPECT_FALSE(game.IsShown("SaveSlotLocked"));
}

TEST_F(SaveSlot, TakesNothingWhileLocked) {
    Park(game.Offer(Dagger));
    EXPECT_THAT(KindsOnTable(), ElementsAre(Dagger));
}

TEST_F(SaveSlot, KeepsOneItemThroughARerollAndHandsItBack) {
    dialog.UnlockSaveEquipment();
    const auto dealt = DealOnly(game, {{Dagger, 1}, {Zeus, 1}});
    Park(*dealt[0]);
    // The slot holds one item, so Zeus takes it over and the dagger returns to the table.
    Park(*dealt[1]);
    EXPECT_THAT(KindsOnTable(), ElementsAre(Dagger));

    game.Tap("FreeReroll");
    ASSERT_TRUE(dealt[1]);
    // Parks the item that is already in the slot, which must keep it and not free the slot.
    Park(*dealt[1]);
    EXPECT_FALSE(slot.IsFree());
    DragToCell(game, *dealt[1], {1, 2});
    game.RunFor(0.3F);
    EXPECT_TRUE(slot.IsFree());
    EXPECT_LT(DistanceFromItsCells(*dealt[1]), 1);
}

TEST_F(SaveSlot, EmptiesWhenItsPieceIsSentBackToTheTable) {
    dialog.UnlockSaveEquipment();
    const auto dealt = DealOnly(game, {{Cell_1X1, 1}, {Dagger, 1}});
    Park(*dealt[0]);
    // Completing an expansion sends loose pieces back to the table, and that includes a parked
    // one. The slot has to notice that it lost its piece.
    TapComplete(game);
    EXPECT_TRUE(slot.IsFree());

    DragToCell(game, *dealt[0], {0, 3});
    TapComplete(game);
    Park(*dealt[1]);
    EXPECT_TRUE(dealt[1]->IsSaved());
    EXPECT_THAT(OnTable(), IsEmpty());
}

TEST_F(SaveSlot, CostsAHundredAndCanBeDeclined) {
    // One coin short of the price. The refused purchase takes nothing, so the 21 added later make
    // 120, and paying 100 leaves 20.
    SilverCoinData::Add(99);
    OpenDialog();
    EXPECT_TRUE(dialog._fader->IsShown());
    EXPECT_FALSE(dialog._free->IsShown());
    game.Tap("BuySaveSlot");
    EXPECT_EQ(game.audio.TimesPlayed("upgrade_unavaible"), 1);
    game.Tap("SaveSlotDialog/Close");
    EXPECT_FALSE(dialog.IsOpen() || IsUnlocked());

    SilverCoinData::Add(21);
    OpenDialog();
    EXPECT_FALSE(dialog._fader->IsShown());
    game.Tap("BuySaveSlot");
    EXPECT_EQ(SilverCoinData::Amount, 20);
    EXPECT_TRUE(IsUnlocked() && TutorialData::IsItemSaveComplete());
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(SaveSlot, TheFreeUnlockCannotBeDeclined) {
    TutorialData::IsItemSaveStarted = true;
    OpenDialog();
    EXPECT_TRUE(dialog._free->IsShown());
    for (const char* other : {"BuySaveSlot", "WatchForSaveSlot", "SaveSlotDialog/Close"})
        EXPECT_FALSE(game.IsShown(other)) << other;
    // Hiding the close button is not enough: a direct call to Close must be ignored too while the
    // free unlock waits.
    dialog.Close();
    ASSERT_TRUE(dialog.IsOpen());
    game.Tap("FreeSaveSlot");
    EXPECT_TRUE(IsUnlocked());
    EXPECT_FALSE(dialog.IsOpen() || TutorialData::IsItemSaveStarted);
}

TEST_F(SaveSlot, AnAdvertisementUnlocksIt) {
    OpenDialog();
    game.Tap("WatchForSaveSlot");
    // The tap alone unlocks nothing; the slot opens later, while the game runs on.
    EXPECT_FALSE(IsUnlocked());
    ASSERT_TRUE(game.RunUntil([this] { return IsUnlocked(); }));
    EXPECT_FALSE(dialog.IsOpen());
}

}  // namespace

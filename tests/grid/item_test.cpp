/*
 * Drives items with real presses, drags and releases, and checks where they end up. A drop can
 * place an item on the grid, merge it with its twin, displace what lies there or send it back to
 * the table; whichever it is, the item must not get lost or doubled. The later tests cover what
 * may stop a press or a drop: a second finger, the tutorial step and the prompt of a rewarded
 * item. Items return to their places with a short movement, so the tests let time run before they
 * measure positions.
 */
#include "content/grid/item_definitions.h"
#include "core/data/tutorial_data.h"
#include "grid/grid_fixture.h"
#include "platform/input/input_state.h"
#include "platform/render/screen.h"
#include "platform/ui/pointer.h"
#include "screens/cats/item_info_panel_ui.h"
#include "screens/dialogs/to_get_panel_ui.h"

namespace {

using enum ItemType;

bool CanLift(TestEngine& game, const Item& item) {
    Lift(game, item);
    // Read before the release, which ends the drag. The half second afterwards lets the item come
    // to rest, so that the next check starts with no drag under way.
    const bool lifted = item.draggingSlot;
    game.MoveTo({5, 5});
    game.Release();
    game.RunFor(0.5F);
    return lifted;
}

/// Holds a new item over `anchor`, a little off, and checks that it ends up on the green cells.
void ExpectLandsOnPreview(OpenGridGame& game, ItemType kind, Vec2i anchor, Vec2 cellsOff) {
    // Names the kind in a failure, since the callers loop over many.
    SCOPED_TRACE(NameOf(kind));
    Item& item = game.Offer(kind);
    HoldOver(game, item, anchor);
    // The size of a cell on this screen, so that the offset stays the same share of a cell at any
    // resolution. Cell (0, 0) serves only as a sample.
    const Vec2 cell = Grid().GetCellPosition(0, 0).Object().WorldBox().Size();
    game.GlideTo(PointOver(item, anchor) + cellsOff * cell);
    // Has to be read before the release, because the colours belong to the preview of the held
    // item.
    const std::vector<Vec2i> green = GreenCells();
    game.Release();
    game.RunFor(0.6F);

    ASSERT_TRUE(item.IsOnGrid());
    EXPECT_EQ(item.GetStartPoint(), anchor);
    EXPECT_THAT(green, UnorderedElementsAreArray(item.GetOccupiedArea()));
    EXPECT_LT(DistanceFromItsCells(item), 1);
    // Frees the cells, so that the next shape finds the board empty again.
    item.MoveToTable();
}

TEST(Item, EveryShapeLandsWhereThePreviewIsGreenOnEveryScreen) {
    for (const Vec2& screen : {Vec2{1080, 2400}, {540, 960}, {1920, 1080}}) {
        OpenGridGame game{{.screen = screen}};
        // A third of a cell in opposite directions. It is less than half, so the item must still
        // snap to the intended anchor.
        for (const Vec2& off : {Vec2{0.33F, -0.33F}, {-0.33F, 0.33F}})
            for (const ItemType kind : CatKinds()) ExpectLandsOnPreview(game, kind, {2, 3}, off);
        // Pieces need locked cells that touch the board, so they go to row 5, next to the block's
        // last row, 4.
        for (const ItemType kind : {Cell_1X1, Cell_2X1, Cell_1X2, CellRewarded_2})
            ExpectLandsOnPreview(game, kind, {1, 5}, {0.33F, 0.33F});
    }
}

TEST(Item, MergesWithItsTwinOnTheGrid) {
    OpenGridGame game;
    const Item& placed = game.Place(Axe, 2, {1, 2});
    const Item& other = game.Place(Axe, 1, {1, 4});
    // A Ref and not a plain reference, because the merge destroys the carried cat and the test
    // asks afterwards whether it is gone.
    const Ref<Item> carried = game.Offer(Axe, 2);
    const Tally levelUps{EventsManager::OnItemLevelUP};

    HoldOver(game, *carried, {1, 2});
    EXPECT_TRUE(placed.IsMergeable());
    EXPECT_FALSE(other.IsMergeable());
    // Shaking announces that a cat will be displaced, which does not happen to a twin.
    EXPECT_FALSE(placed.IsShaking);
    game.Release();

    EXPECT_FALSE(carried);
    EXPECT_FALSE(placed.IsMergeable());
    EXPECT_EQ(placed.GetMyLevel(), 3);
    // Images count from 0, so level 3 shows image 2.
    EXPECT_EQ(placed._visual->sprite, DefinitionOf(Axe).Image[2]);
    EXPECT_EQ(levelUps.count, 1);
    EXPECT_EQ(Squad().ItemCountOnGrid(), 2);
    EXPECT_EQ(TutorialData::GetItemCreatedCount(Axe, 3), 1);
    EXPECT_EQ(game.audio.TimesPlayed("merge_cats"), 1);
}

TEST(Item, MergesOnTheTableAndStaysThere) {
    OpenGridGame game;
    const auto dealt = DealOnly(game, {{Wizard, 1}, {Wizard, 2}, {Wizard, 1}});
    DragOnto(game, *dealt[0], *dealt[1]);
    ASSERT_EQ(OnTable().size(), 3U) << "the levels differ";
    EXPECT_EQ(OnTable()[0], dealt[0].Get()) << "it returns to its own place";

    // The two level 1 wizards merge into a level 2 one. It now matches its neighbour, yet both
    // stay, as a merge needs a drop.
    DragOnto(game, *dealt[0], *dealt[2]);
    EXPECT_THAT(OnTable(), ElementsAre(dealt[1].Get(), dealt[2].Get()));
    EXPECT_EQ(dealt[2]->GetMyLevel(), 2);
}

TEST(Item, DisplacesWhatItCannotMergeWith) {
    struct Case {
        HeroInfo placed;
        HeroInfo carried;
        Vec2i anchor;
    };
    // The reasons not to merge, one for each case: another kind, another level, a twin already at
    // the top level 4, and a twin that is only partly covered because the anchor is one column
    // off.
    for (const auto& [placed, carried, anchor] : {Case{{Dagger, 1}, {Shuriken, 1}, {1, 2}},
                                                  {{Dagger, 1}, {Dagger, 2}, {1, 2}},
                                                  {{Dagger, 4}, {Dagger, 4}, {1, 2}},
                                                  {{Axe, 1}, {Axe, 1}, {2, 2}}}) {
        OpenGridGame game;
        Item& old = game.Place(placed.Type, placed.Level, {1, 2});
        Item& item = game.Offer(carried.Type, carried.Level);
        DragToCell(game, item, anchor);
        EXPECT_THAT(OnTable(), ElementsAre(&old));
        EXPECT_THAT(Grid().Cats(), ElementsAre(&item));
        EXPECT_EQ(Squad().ItemCountOnGrid(), 1);
    }
}

TEST(Item, AThreatenedCatShakesAndSettlesExactlyWhereItWas) {
    OpenGridGame game;
    const Item& placed = game.Place(Dagger, 1, {1, 2});
    const Item& carried = game.Offer(Lucky);
    Lift(game, carried);
    // Each pass breaks the shake off after 0.13 seconds, in the middle of the movement. If a stop
    // left a small shift behind, four passes would add it up beyond the pixel allowed below.
    for (int pass = 0; pass < 4; ++pass) {
        game.MoveTo(PointOver(carried, {1, 2}));
        game.RunFor(0.13F);
        EXPECT_TRUE(placed.IsShaking);
        game.MoveTo(PointOver(carried, {3, 4}));
        EXPECT_FALSE(placed.IsShaking);
    }
    game.RunFor(0.3F);
    EXPECT_LT(DistanceFromItsCells(placed), 1);
}

TEST(Item, MovesAcrossTheGridAndFreesItsOldCells) {
    OpenGridGame game;
    Item& spear = game.Place(Spear, 1, {1, 2});
    const Item& inNotch = game.Place(Dagger, 1, {1, 3});
    // Changes the sibling order so that the spear's box is in the way of a press on the dagger,
    // which sits in the empty corner of the L.
    spear.Root().SetSiblingIndex(1);
    DragToCell(game, inNotch, {1, 4});
    ASSERT_EQ(inNotch.GetStartPoint(), Vec2i(1, 4)) << "an L does not catch presses in its notch";

    DragToCell(game, spear, {2, 3});
    EXPECT_FALSE(Grid().IsThereItem(1, 2));
    // (3, 4) is one column and one row from the new anchor, so this checks a cell of the shape
    // other than the anchor itself.
    EXPECT_EQ(Grid().GetItem(3, 4), &spear);
}

TEST(Item, ADropThatFitsNowhereNeverLosesIt) {
    OpenGridGame game;
    Item& axe = game.Place(Axe, 1, {1, 2});
    HoldOver(game, axe, {3, 3});
    // The axe reaches past the block here, and only the cell that lies on the board is coloured.
    EXPECT_THAT(RedCells(), ElementsAre(Vec2i{3, 3}));
    game.Release();
    game.RunFor(0.4F);
    EXPECT_THAT(OnTable(), ElementsAre(&axe));
    EXPECT_THAT(RedCells(), IsEmpty());

    // Two more ways to lose an item: a drop far off the screen, and a touch that the system
    // cancels while the item is held.
    DragToPoint(game, axe, {-300, 5000});
    Lift(game, axe);
    game.CancelTouch();
    game.RunFor(0.4F);
    EXPECT_THAT(Scenes::FindAll<Item>(), ElementsAre(&axe));
    EXPECT_TRUE(game.CanReach(axe.Root()));
    EXPECT_EQ(Squad().ItemCountOnGrid(), 0);
}

TEST(Item, ASecondFingerIsIgnored) {
    OpenGridGame game;
    const auto dealt = DealOnly(game, {{Dagger, 1}, {Axe, 1}});
    HoldOver(game, *dealt[0], {2, 3});
    // Fed straight to the engine as finger 1, while the first touch still holds the dagger.
    const auto secondFinger = [&game](InputEvent::Kind kind, Vec2 point) {
        game.GetEngine().Feed({.kind = kind, .position = point, .finger = 1});
        game.RunFor(0.2F);
    };
    secondFinger(InputEvent::Kind::PointerDown, dealt[1]->Root().WorldBox().Centre());
    secondFinger(InputEvent::Kind::PointerMove, PointOver(*dealt[1], {1, 2}));
    secondFinger(InputEvent::Kind::PointerUp, PointOver(*dealt[1], {1, 2}));
    EXPECT_TRUE(dealt[0]->draggingSlot);

    game.Release();
    EXPECT_EQ(Grid().GetItem(2, 3), dealt[0].Get());
    EXPECT_THAT(OnTable(), ElementsAre(dealt[1].Get()));
}

TEST(Item, IsCarriedAboveEverything) {
    OpenGridGame game;
    const Item& item = game.Offer(Dagger);
    const Vec2 corner = Screen::Size() * Vec2{0.085F, 0.95F};
    // Makes sure that something which takes presses really lies at this point. Otherwise the test
    // would pass without proving anything.
    ASSERT_NE(UiObjectsAt(corner).front()->FindUpwards<PressHandler>(), nullptr) << "the settings button";
    Lift(game, item);
    game.GlideTo(corner);
    game.RunFor(0.5F);
    EXPECT_EQ(UiObjectsAt(corner).front(), &item._visual->Object());
}

TEST(Item, ALongRowShrinksAndThenScrolls) {
    OpenGridGame game;
    for (const Ref<Item>& item : DealOnly(game, {{Zeus, 1}, {Zeus, 2}, {Zeus, 3}, {Axe, 1}}))
        EXPECT_TRUE(game.CanReach(item->Root()));

    const auto row = DealOnly(game, std::vector<HeroInfo>(8, {Axe, 1}));
    // Eight axes are too many even for a shrunken row. The last one must be out of reach first, or
    // the scroll below would show nothing.
    ASSERT_FALSE(game.CanReach(row.back()->Root()));
    const Box table = game.Find("TableView").WorldBox();
    game.Drag(table.At({0.95F, 0.9F}), table.At({0.05F, 0.9F}));
    EXPECT_TRUE(game.CanReach(row.back()->Root()));
}

TEST(Item, ATapOpensACatsInfoOnceTheFirstWaveIsBehind) {
    OpenGridGame game;
    const auto dealt = DealOnly(game, {{Cell_1X1, 1}, {Archer, 2}});
    game.Tap(dealt[0]->Root());
    // Covers the cat while the tutorial is unfinished. The check below speaks for the tap on the
    // piece as well, since neither may open the panel.
    TutorialData::TutorialStage = 9;
    game.Tap(dealt[1]->Root());
    EXPECT_FALSE(ItemInfoPanelUI::Instance->IsOpen());

    TutorialData::TutorialStage = TutorialData::FinishedStage;
    game.Press(GripOf(*dealt[1]));
    // A finger that slips 10 pixels and rests for half a second starts no drag, so the release
    // still counts as a tap.
    game.MoveTo(GripOf(*dealt[1]) + Vec2{10, 0});
    game.RunFor(0.5F);
    EXPECT_FALSE(dealt[1]->draggingSlot);
    game.Release();
    EXPECT_TRUE(ItemInfoPanelUI::Instance->IsOpen());
}

TEST(Item, TheTutorialStepDecidesWhatMayBePressed) {
    OpenGridGame game;
    const auto dealt = DealOnly(game, {{Shield, 1}, {Dagger, 1}, {Shuriken, 1}, {Cell_2X1, 1}});
    const auto allowedAt = [&](int stage) {
        TutorialData::TutorialStage = stage;
        std::string allowed;
        // IsTutorial() being true means that the tutorial holds the item back, so '-' marks a
        // forbidden item and 'x' one that may be pressed, in the order of the deal.
        for (const Ref<Item>& item : dealt) allowed += item->IsTutorial() ? '-' : 'x';
        return allowed;
    };
    EXPECT_EQ(allowedAt(0), "x---");
    EXPECT_EQ(allowedAt(11), "---x");
    for (const int stage : {2, 3, 5, 6, 7, 8, 13, 14}) EXPECT_EQ(allowedAt(stage), "----") << stage;
    for (const int stage : {1, 9, 10, 12, 15, 999}) EXPECT_EQ(allowedAt(stage), "xxxx") << stage;
    // Step 4 has two merges in a row: daggers are free until theirs is done, then shurikens, then
    // everything. The flags stay set, so the order of these lines matters.
    EXPECT_EQ(allowedAt(4), "-x--");
    TutorialData::IsDaggerMergeComplete = true;
    EXPECT_EQ(allowedAt(4), "--x-");
    TutorialData::IsShurikenMergeComplete = true;
    EXPECT_EQ(allowedAt(4), "xxxx");
}

TEST(Item, AnEmptyTableForbidsEveryPressAtTheFirstStep) {
    OpenGridGame game;
    const Item& placed = game.Place(Dagger, 1, {2, 3});
    // At this step only the first item on the table may be pressed. With the table empty, that
    // leaves nothing, not even the cat on the grid.
    TutorialData::TutorialStage = 0;
    EXPECT_FALSE(CanLift(game, placed));
    TutorialData::TutorialStage = 1;
    EXPECT_TRUE(CanLift(game, placed));
}

TEST(Item, ARewardedItemReturnsToTheTableWhenItsPromptCloses) {
    OpenGridGame game;
    Item& placed = game.Place(Dagger, 3, {1, 2});
    const auto dealt = DealOnly(game, {{Dagger, 3}, {Dagger, 3}});
    Item& rewarded = *dealt[0];
    rewarded.MakeRewardedItem();
    // Onto free cells, onto a twin on the grid, onto a twin on the table, and the twin dropped
    // onto the rewarded item. Each must open the prompt, and closing it must restore the same
    // layout, because the next drop starts from it.
    const std::vector<Action> drops{[&] {
                                        DragToCell(game, rewarded, {3, 3});
                                    },
                                    [&] { DragOnto(game, rewarded, placed); },
                                    [&] { DragOnto(game, rewarded, *dealt[1]); },
                                    [&] { DragOnto(game, *dealt[1], rewarded); }};
    for (const Action& drop : drops) {
        drop();
        ASSERT_TRUE(Instances::Instance->_ToGetPanelUI->IsOpen());
        Instances::Instance->_ToGetPanelUI->Close();
        game.RunFor(0.4F);
        EXPECT_THAT(OnTable(), ElementsAre(&rewarded, dealt[1].Get()));
        EXPECT_THAT(Grid().Cats(), ElementsAre(&placed));
    }
    // No level 4 dagger was recorded, so none of the drops merged behind the prompt.
    EXPECT_EQ(TutorialData::GetItemCreatedCount(Dagger, 4), 0);
}

}  // namespace

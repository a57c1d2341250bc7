/*
 * Plays the grid screen through its buttons and drags, then reads the panel's size, the cell
 * colours and the totals. Pieces laid beside the board stay provisional until the player completes
 * the expansion, and cats are out of reach in the meantime. The totals tests replace the cats'
 * damage with round numbers, so that the texts on screen can be worked out by hand.
 */
#include "core/run/time_manager.h"
#include "grid/grid_fixture.h"
#include "grid/grid_stats_ui.h"
#include "platform/ui/text.h"

namespace {

using enum ItemType;

/// Daggers deal 2.5, 10, 20 and 40 a second, and shurikens 6 at level 1.
void SetPlainDamage(Balance& balance) {
    // The expected figures are the damage divided by 2, the first attack speed: 5, 20, 40 and 80
    // become 2.5, 10, 20 and 40 for daggers, and 12 becomes 6 for a level 1 shuriken.
    for (auto& [kind, stats] : balance.cats) {
        stats.AttackSpeed = {2, 1, 1, 1};
        stats.Damage =
            kind == Dagger ? std::vector<float>{5, 20, 40, 80} : std::vector<float>{12, 13, 14, 15};
    }
}

GridStatsUI& Stats() { return TestEngine::The<GridStatsUI>(); }

/// The texts of the arrows that show.
std::vector<std::string> Arrows() {
    std::vector<std::string> shown;
    // The totals live under the same object as the arrows and are told apart by their "/s" ending,
    // so an arrow's text must not end that way.
    for (const Text* text : TestEngine::Find("Totals").FindAll<Text>())
        if (text->Object().IsShown() && !text->text.ends_with("/s")) shown.push_back(text->text);
    return shown;
}

TEST(GridPanel, PausesTheGameUntilAWaveStartsWithAFighter) {
    OpenGridGame game;
    EXPECT_EQ(TimeManager::Time(), 0);
    // None of these three counts as a fighter, so the battle button must leave the panel open.
    PutOnGrid(game, {{Shield, 1}, {Lucky, 1}, {Monashka, 1}});
    TapBattle(game);
    EXPECT_TRUE(Panel().IsOpen());

    PutOnGrid(game, {{Dagger, 1}});
    const Tally starts{EventsManager::OnWaveStart};
    // Measured once before the first tap, so that the second lands on the same spot while the
    // panel is already closing. It must not start the wave again.
    const Vec2 button = game.Find("GridButtons/StartWave").WorldBox().Centre();
    game.Tap(button);
    game.Tap(button);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(TimeManager::Time(), 1);
    EXPECT_EQ(starts.count, 1);
}

TEST(GridPanel, APieceExpandsTheBoardUntilThePlayerCompletesIt) {
    OpenGridGame game;
    const Item& cat = game.Place(Dagger, 1, {2, 3});
    const auto dealt = DealOnly(game, {{Cell_1X2, 1}, {Cell_1X1, 1}, {Cell_1X1, 1}});
    EXPECT_EQ(Panel()._gridGroupBGRect->Size(), Vec2(750, 750));

    // This piece and the next touch the block and will join it. The third, at (0, 0), touches
    // nothing and has to come back.
    DragToCell(game, *dealt[0], {2, 5});
    DragToCell(game, *dealt[1], {4, 3});
    HoldOver(game, *dealt[2], {0, 0});
    EXPECT_THAT(RedCells(), ElementsAre(Vec2i{0, 0})) << "it touches nothing";
    game.Release();
    EXPECT_EQ(Panel()._gridGroupBGRect->Size(), Vec2(1150, 1550));
    EXPECT_FALSE(game.CanReach(cat.Root()));
    for (const auto* button : {"FreeReroll", "PaidReroll", "GridButtons/StartWave"})
        EXPECT_FALSE(game.CanReach(game.Find(button))) << button;

    TapComplete(game);
    // The joined pieces are used up and turn into cells, while the loose one survives on the table
    // and leaves its cell locked.
    EXPECT_FALSE(dealt[0] || dealt[1]);
    EXPECT_THAT(OnTable(), ElementsAre(dealt[2].Get()));
    EXPECT_TRUE(Grid().IsCellWithId(0, 0, CellState::Locked));
    EXPECT_EQ(Panel()._gridGroupRect->AnchoredPosition(), Vec2(-100, -900));
    EXPECT_EQ(Panel()._gridGroupBGRect->AnchoredPosition(), Vec2(0, -700));
    // A cell adds 200 to the background: one new column turns 750 into 950, and two new rows turn
    // it into 1150.
    EXPECT_EQ(Panel()._gridGroupBGRect->Size(), Vec2(950, 1150));
    EXPECT_LT(DistanceFromItsCells(cat), 1);

    // (2, 6) belongs to the board only through the new piece, so a cat that lands there proves
    // that the cell is usable.
    DragToCell(game, cat, {2, 6});
    EXPECT_EQ(Grid().GetItem(2, 6), &cat);
}

TEST(GridPanel, APieceCanBeMovedAndIsRefusedPastTheEdge) {
    OpenGridGame game;
    Item& piece = game.Offer(Cell_2X1);
    // A valid first place, from which the piece is then lifted again. The growth check at the end
    // shows that it left no cells behind here.
    DragToCell(game, piece, {1, 1});
    HoldOver(game, piece, {4, 2});
    EXPECT_THAT(RedCells(), ElementsAre(Vec2i{4, 2}));
    game.Release();
    TapComplete(game);
    EXPECT_THAT(OnTable(), ElementsAre(&piece));
    EXPECT_EQ(Grid().GetGridAvaibleCellsSize(), GridGrowth{});
}

TEST(GridPanel, APieceDroppedOnTheSlidingBoardStaysOnItsCells) {
    OpenGridGame game;
    DragToCell(game, game.Offer(Cell_1X2), {2, 5});
    TapComplete(game);
    const Item& piece = game.Offer(Cell_1X1);
    game.Press(GripOf(piece));
    game.RunFor(0.1F);
    // The target is worked out while the board is still sliding to its new place. The piece has to
    // travel on with its cells and not stay at the point where the finger let go.
    game.MoveTo(PointOver(piece, {4, 3}));
    game.Step(3);
    game.Release();
    game.RunFor(0.6F);
    ASSERT_TRUE(piece.IsOnGrid());
    EXPECT_LT(DistanceFromItsCells(piece), 1);
}

TEST(GridStats, ArrowsShowWhatADropWouldChange) {
    OpenGridGame game{{.tune = SetPlainDamage}};
    game.Place(Shuriken, 1, {1, 2});
    game.Place(Dagger, 1, {2, 2});
    // The shuriken's 6 plus the dagger's 2.5.
    EXPECT_EQ(Stats()._damageText->text, "8.5/s");
    EXPECT_EQ(Stats()._cointText->text, "0/s");

    const Item& dagger = game.Offer(Dagger);
    Lift(game, dagger);
    // A free cell adds 2.5, and a cell outside the board changes nothing. Over the shuriken the
    // cat would displace it, so 2.5 - 6 gives -3.5. Over its twin the arrow shows the carried
    // cat's own 2.5. Off the board there is no arrow.
    const std::vector<std::pair<Vec2i, std::vector<std::string>>> hovers{
        {{3, 3}, {"+2.5"}}, {{4, 3}, {}}, {{1, 2}, {"-3.5"}}, {{2, 2}, {"+2.5"}}, {{2, -2}, {}}};
    for (const auto& [cell, arrows] : hovers) {
        game.GlideTo(PointOver(dagger, cell), 0);
        EXPECT_EQ(Arrows(), arrows) << cell.x << ',' << cell.y;
    }
}

TEST(GridStats, EachRoleFeedsItsOwnTotal) {
    const std::vector<std::pair<ItemType, float GridStatsInfo::*>> roles{{Axe, &GridStatsInfo::Damage},
                                                                         {Archer, &GridStatsInfo::Damage},
                                                                         {Monashka, &GridStatsInfo::Health},
                                                                         {Shield, &GridStatsInfo::Shield},
                                                                         {Lucky, &GridStatsInfo::Coin}};
    const OpenGridGame game;
    for (const auto& [kind, total] : roles) {
        const GridStatsInfo stats = Squad().StatsOf(Deal(kind));
        EXPECT_GT(stats.*total, 0) << NameOf(kind);
        // The total of the role equals the sum of the four, so the other three must add nothing.
        EXPECT_EQ(stats.*total, stats.Damage + stats.Health + stats.Shield + stats.Coin) << NameOf(kind);
    }
}

TEST(GridStats, EveryLevelUpOnTheGridRefreshesTheTotals) {
    OpenGridGame game{{.tune = SetPlainDamage}};
    const Item& dagger = game.Place(Dagger, 1, {1, 2});
    // Three routes to a new level are tried in turn: a merge through the grid, a merge through the
    // cat under the pointer, and the level-up event. The text must follow each time, from 10 to 20
    // to 40.
    DragOnto(game, game.Offer(Dagger), dagger);
    EXPECT_EQ(Stats()._damageText->text, "10/s");

    // Held so near the cat's edge that the grid refuses it: the cat under the pointer takes it instead.
    DragToPoint(game, game.Offer(Dagger, 2), dagger.Root().WorldBox().At({0.05F, 0.5F}));
    EXPECT_EQ(Stats()._damageText->text, "20/s");

    EventsManager::FireOnRandomlyLevelupItem();
    EXPECT_EQ(Stats()._damageText->text, "40/s");
}

}  // namespace

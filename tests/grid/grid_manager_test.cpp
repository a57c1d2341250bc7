/*
 * Checks the board's rules by asking the grid directly, mostly without gestures. Cells go from
 * Locked through Pending to Main, and a pending cell joins the main grid only if a chain of cells
 * links it there. The remaining tests put cats on the main cells and ask what still fits, which
 * cat is picked and which pairs could merge.
 */
#include "grid/grid_fixture.h"

namespace {

using enum ItemType;

const std::vector<Vec2i> TwoAcross{{0, 0}, {1, 0}};

TEST(GridManager, StartsWithTheNineCellsOfTheStartBlock) {
    const TestGame game;
    for (const Vec2i& cell : AllCells()) {
        const bool inBlock = cell.x >= 1 && cell.x <= 3 && cell.y >= 2 && cell.y <= 4;
        EXPECT_TRUE(Grid().IsCellWithId(cell.x, cell.y, inBlock ? CellState::Main : CellState::Locked));
    }
    EXPECT_EQ(Grid().GetGridAvaibleCellsSize(), GridGrowth{});
}

TEST(GridManager, JoinsOnlyThePendingCellsThatReachTheMainGrid) {
    const TestGame game;
    // Covers (4, 2) and (5, 2), to the right of the block, which ends at x = 3. This gives the
    // growth of 2 to the right.
    Grid().MakeCellsAvaible(TwoAcross, {4, 2}, CellState::Pending);
    // A chain that runs against the scan takes a pass for each cell.
    for (const Vec2i& cell : {Vec2i{1, 1}, {1, 0}, {0, 0}})
        Grid().MakeCellsAvaible(cell.x, cell.y, CellState::Pending);
    // Covers (8, 9) and (9, 9), which touch nothing, so they must stay pending and add nothing to
    // the growth.
    Grid().MakeCellsAvaible(TwoAcross, {8, 9}, CellState::Pending);

    Grid().MakeCellsAvaibleIntersectedWithGrid();

    EXPECT_EQ(Grid().GetGridAvaibleCellsSize(), (GridGrowth{.left = 1, .right = 2, .up = 0, .down = 2}));
    EXPECT_TRUE(Grid().IsCellWithId(9, 9, CellState::Pending));
    EXPECT_FALSE(Grid().IsCellsAvaibleForCells(TwoAcross, {9, 0}));
    EXPECT_FALSE(Grid().IsPointWithMainGrid(-1, 0));
}

TEST(GridManager, FindsPlacesUntilTheBoardIsFull) {
    OpenGridGame game;
    game.Offer(Axe);
    Vec2 position;
    EXPECT_TRUE(Grid().IsMakeFullUseOfGridSpace());
    // Fills the middle column of the block. The columns left on either side do not take the axe.
    for (int y = 2; y <= 4; ++y) PutOnCell({Dagger, 1}, {2, y});
    EXPECT_FALSE(Grid().CanPlaceItem(*OnTable()[0], position));
    EXPECT_FALSE(Grid().IsMakeFullUseOfGridSpace());
    EXPECT_TRUE(Grid().CanPlaceItem(TwoAcross)) << "cats can be displaced";

    EXPECT_TRUE(Grid().CanPlaceGrid(TwoAcross));
    GrowWholeBoard(game);
    EXPECT_FALSE(Grid().CanPlaceGrid(std::vector<Vec2i>{{0, 0}}));
}

TEST(GridManager, PrefersALevelThreeCatUnlessAHighOneComesFirst) {
    // Each case lists three levels and the index of the expected cat. In {1, 2, 4} the first cat
    // wins although it is the lowest, and in {1, 4, 3} the level 3 cat wins although a level 4 cat
    // is listed before it.
    const std::vector<std::pair<std::vector<int>, int>> levelsAndChoice{
        {{1, 2, 4}, 0}, {{2, 3, 3}, 1}, {{4, 3, 1}, 0}, {{1, 4, 3}, 2}};
    for (const auto& [levels, choice] : levelsAndChoice) {
        const OpenGridGame game;
        EXPECT_EQ(Grid().GetMaxLevelItemOnGrid(), nullptr);
        for (int i = 0; i < 3; ++i) PutOnCell({Dagger, levels[i]}, {3 - i, 2 + i});
        EXPECT_EQ(Grid().GetMaxLevelItemOnGrid(), Grid().GetItem(3 - choice, 2 + choice));
    }
}

TEST(GridManager, FindsMergeablePairsAcrossGridAndTable) {
    OpenGridGame game;
    const Item& placed = PutOnCell({Shuriken, 2}, {1, 2});
    PutOnCell({Dagger, 4}, {2, 2});
    const auto dealt = DealOnly(game, {{Dagger, 4}, {Shuriken, 1}, {Shuriken, 2}});
    SceneObject* first = nullptr;
    SceneObject* second = nullptr;

    ASSERT_TRUE(GridManager::IsAnyMergeableOnGridShuriken(first, second));
    EXPECT_EQ(first, &placed.Root());
    EXPECT_EQ(second, &dealt[2]->Root());
    EXPECT_TRUE(GridManager::IsAnyMergeableOnGrid(first, second));
    // Two level 4 daggers are no pair, since that level is the top one. The failed search also has
    // to clear the pointers that the earlier searches filled.
    EXPECT_FALSE(GridManager::IsAnyMergeableOnGridDagger(first, second));
    EXPECT_EQ(first, nullptr);
}

TEST(GridManager, TheGuidedBattlesSixCatsFitTheStartBlock) {
    OpenGridGame game;
    PutOnGrid(game, {{Shield, 1}, {Wizard, 1}, {Axe, 1}, {Dagger, 2}, {Shuriken, 2}, {Lucky, 2}});
    EXPECT_EQ(Grid().GetGridAvaibleCellsSize(), GridGrowth{});
}

}  // namespace

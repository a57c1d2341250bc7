/*
 * Works out where the tutorial hand should let go of an item. Each cell of the board is rated as
 * an anchor by whether the item may lie there, how much it would displace and how far it is from
 * the wanted cell. The best one is turned into a point in the world.
 */
#include "tutorials/first_battle/drop_point.h"

#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_manager.h"
#include "grid/item.h"

#include <algorithm>

namespace {

bool MayLie(const GridManager& grid, const Item& item, Vec2i anchor) {
    const AreaView area = item.GetArea();
    if (!item.IsCell()) return grid.FitsCat(area, anchor);
    return grid.FitsPiece(area, anchor) && grid.IsCellWithMainGrid(area, anchor);
}

/// A large cat counts for more than all the small ones under the item, since a small one fits any gap.
std::size_t Upheaval(const GridManager& grid, const Item& item, Vec2i anchor) {
    // An item is added once per cell it shares: one cell of a size-4 cat adds 16, two cells add
    // 32, while four size-1 cats add 4.
    std::size_t upheaval = 0;
    for (const Vec2i& cell : CellsOf(item.GetArea(), anchor))
        if (const Item* other = grid.GetItem(cell.x, cell.y))
            upheaval += other->GetArea().size() * other->GetArea().size();
    return upheaval;
}

}  // namespace

Vec2 DropPoint(const Item& item, Vec2i wanted) {
    const GridManager& grid = *Instances::Instance->_GridManager;
    const auto drawback = [&](Vec2i anchor) {
        // Tuples compare from left to right and false sorts before true, so distance only settles
        // ties in upheaval.
        return std::tuple{!MayLie(grid, item, anchor), Upheaval(grid, item, anchor),
                          glm::distance(Vec2{anchor}, Vec2{wanted})};
    };
    const Vec2i anchor = std::ranges::min(AllCells(), {}, drawback);
    const Box firstCell = grid.GetCellPosition(0, 0).Object().WorldBox();
    // Half the size leads from the anchor to the item's middle: anchor (3, 1) with size (2, 1)
    // gives (4, 1.5), counted in first-cell boxes.
    return firstCell.At(Vec2{anchor} + Vec2{item.GetMySize()} / 2.0F);
}

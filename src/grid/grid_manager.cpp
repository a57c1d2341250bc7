/*
 * Keeps, for each cell of the matrix, its state, its view and the cat on it, and answers from
 * these where a shape fits, what merges and how far the grid has grown. Placement tests combine
 * the cell states with the extent, which is read from the grid creator on the first frame; until
 * then the extent is 0 and no shape with a cell fits. A cat is entered in every cell it covers, so
 * scans for cats go through Cats(), which reduces the repeats to one each.
 */
#include "grid/grid_manager.h"

#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_creator.h"
#include "grid/item.h"
#include "grid/squad_creator.h"
#include "grid/table_controller.h"
#include "platform/render/camera.h"

#include <algorithm>

namespace {

// Both corners are inclusive: x 1 to 3 and y 2 to 4, nine cells. Growth is measured from the same
// corners.
const Vec2i StartBlockMin{1, 2};
const Vec2i StartBlockMax{3, 4};
const std::array<Vec2i, 4> Neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
constexpr int JoiningPasses = 5;

bool FindMergeablePair(std::optional<ItemType> kind, SceneObject*& first, SceneObject*& second) {
    std::vector<Ref<Item>> candidates = Instances::Instance->_SquadCreator->GetItemsOnGrid();
    for (Item* item : TableController::ItemsOnTable()) candidates.emplace_back(item);

    // Cleared before the search, so a failed search leaves both null.
    first = second = nullptr;
    for (const Ref<Item>& one : candidates) {
        if (kind && one->GetMyType() != *kind) continue;
        for (const Ref<Item>& other : candidates) {
            if (one == other || !one->MergesWith(*other)) continue;
            first = &one->Root();
            second = &other->Root();
            return true;
        }
    }
    return false;
}

}  // namespace

void GridManager::OnFirstFrame() {
    const Vec2i size = Instances::Instance->_GridCreator->GetGridSize();
    _sizeX = size.x;
    _sizeY = size.y;
}

// The other cells need no entry: the matrix is value-initialised, and Locked is the first
// enumerator.
void GridManager::AddInitialCells() {
    for (int y = StartBlockMin.y; y <= StartBlockMax.y; ++y)
        for (int x = StartBlockMin.x; x <= StartBlockMax.x; ++x) MakeCellsAvaible(x, y, CellState::Main);
}

void GridManager::SetCell(int x, int y, Cell& cell) { _cells[{x, y}] = cell; }

// The tests answer false for a cell outside the matrix, but this write throws, so the fit must be
// checked first.
void GridManager::MakeCellsAvaible(AreaView area, Vec2i start, CellState state) {
    for (const Vec2i& offset : area) _cellAvaible[start + offset] = state;
}

void GridManager::MakeCellsLocked(const Item& piece) {
    MakeCellsAvaible(piece.GetArea(), piece.GetStartPoint(), CellState::Locked);
}

// Cells join through neighbours that are already main, and the scan runs upwards. Pending cells at
// (2, 5) and (2, 6) therefore join in one pass, while (2, 1) and (2, 0) need two, because (2, 0)
// is looked at before (2, 1) has joined. Repeating the scan lets such chains follow.
void GridManager::MakeCellsAvaibleIntersectedWithGrid() {
    for (int pass = 0; pass < JoiningPasses; ++pass)
        for (const Vec2i& cell : AllCells())
            if (IsIn(cell, CellState::Pending) && TouchesMainGrid(cell)) _cellAvaible[cell] = CellState::Main;
}

GridGrowth GridManager::GetGridAvaibleCellsSize() const {
    // Starting from the block's own corners keeps the growth from going negative. Main cells
    // reaching x 0 and y 6 give left 1, up 2, right 0 and down 0.
    Vec2i min = StartBlockMin;
    Vec2i max = StartBlockMax;
    for (const Vec2i& cell : AllCells()) {
        if (!IsIn(cell, CellState::Main)) continue;
        min = glm::min(min, cell);
        max = glm::max(max, cell);
    }
    return {.left = StartBlockMin.x - min.x,
            .right = max.x - StartBlockMax.x,
            .up = max.y - StartBlockMax.y,
            .down = StartBlockMin.y - min.y};
}

bool GridManager::AreAllIn(AreaView area, Vec2i start, CellState state) const {
    return std::ranges::all_of(area, [&](Vec2i offset) { return IsIn(start + offset, state); });
}

bool GridManager::TouchesMainGrid(Vec2i cell) const {
    return std::ranges::any_of(Neighbours, [&](Vec2i step) { return IsIn(cell + step, CellState::Main); });
}

// Checks the upper bounds alone. A negative coordinate passes here and is turned down by the state
// test that FitsCat and FitsPiece add.
bool GridManager::IsInSideOfGrid(AreaView area, Vec2i start) const {
    return std::ranges::all_of(
        area, [&](Vec2i offset) { return start.x + offset.x < _sizeX && start.y + offset.y < _sizeY; });
}

bool GridManager::IsCellsAvaible(AreaView area, Vec2i start) const {
    return AreAllIn(area, start, CellState::Main);
}

bool GridManager::IsCellsAvaibleForCells(AreaView area, Vec2i start) const {
    return AreAllIn(area, start, CellState::Locked);
}

bool GridManager::FitsCat(AreaView area, Vec2i start) const {
    return IsInSideOfGrid(area, start) && IsCellsAvaible(area, start);
}

// Every cell must still be locked, so a piece can overlap neither the main grid nor a pending
// piece.
bool GridManager::FitsPiece(AreaView area, Vec2i start) const {
    return IsInSideOfGrid(area, start) && IsCellsAvaibleForCells(area, start);
}

bool GridManager::IsAreaForCellAvaible(const Item& piece, Vec2i start) const {
    return FitsPiece(piece.GetArea(), start);
}

// Neighbours share a side; a diagonal contact does not count. One touching cell is enough for the
// whole shape.
bool GridManager::IsCellWithMainGrid(AreaView area, Vec2i start) const {
    return std::ranges::any_of(area, [&](Vec2i offset) { return TouchesMainGrid(start + offset); });
}

// The item's own entries count as well, so an item already on the grid blocks the cells it lies
// on.
bool GridManager::IsEmptyArea(const Item& item, Vec2i start) const {
    return std::ranges::none_of(item.GetArea(), [&](Vec2i offset) { return IsThereItem(start + offset); });
}

bool GridManager::CanPlaceGrid(AreaView area) const {
    return std::ranges::any_of(AllCells(), [&](Vec2i start) { return FitsPiece(area, start); });
}

bool GridManager::CanPlaceItem(AreaView area) const {
    return std::ranges::any_of(AllCells(), [&](Vec2i start) { return FitsCat(area, start); });
}

bool GridManager::CanPlaceItem(const Item& item, Vec2& position) const {
    position = Vec2{0};
    const AreaView area = item.GetArea();
    // The scan order makes the lowest row win, and the leftmost anchor within it.
    const auto start = std::ranges::find_if(
        AllCells(), [&](Vec2i cell) { return FitsCat(area, cell) && IsEmptyArea(item, cell); });
    if (start == AllCells().end()) return false;

    const Camera& camera = *Camera::Main();
    Vec2 sum{0};
    // Averages the cells' screen positions and adds half a cell on both axes before going back to
    // world space: screen x 300 and 500 give 400, then 500. The fit test has kept the cells within
    // the creator's extent, where each has a view to dereference.
    for (const Vec2i& cell : CellsOf(area, *start))
        sum += camera.WorldToScreen(_cells[cell]->Object().Position());
    position = camera.ScreenToWorld(sum / static_cast<float>(area.size()) + CellSize / 2);
    return true;
}

bool GridManager::IsMakeFullUseOfGridSpace() const {
    // Required by the call, but its value is not used here.
    Vec2 position{0};
    return std::ranges::any_of(TableController::ItemsOnTable(),
                               [&](const Item* item) { return CanPlaceItem(*item, position); });
}

Item* GridManager::ItemAt(Vec2i cell) const { return IsInMatrix(cell) ? _items[cell].Get() : nullptr; }

std::vector<Item*> GridManager::Cats() const {
    std::vector<Item*> cats;
    for (const Vec2i& cell : AllCells())
        if (Item* cat = ItemAt(cell); cat != nullptr && std::ranges::count(cats, cat) == 0)
            cats.push_back(cat);
    return cats;
}

void GridManager::OccupyArea(Item& item) {
    for (const Vec2i& cell : item.GetOccupiedArea()) {
        // The item's own cells are skipped, so entering it again does not send it to the table.
        // Another cat must go before the overwrite, while this entry still leads to it.
        if (Item* other = ItemAt(cell); other != nullptr && other != &item) other->MoveToTable();
        _items[cell] = item;
    }
}

void GridManager::ClearArea(const Item& item) {
    // Empties the cells whoever holds them, so it must run before another cat is entered there, or
    // it would wipe out the newcomer.
    for (const Vec2i& cell : item.GetOccupiedArea()) _items[cell] = nullptr;
}

// Keeps the first cat in scan order, unless it is below level 3 and a later one is exactly 3.
// Levels 1, 2, 3 give the 3; levels 1, 2 give the 1.
Item* GridManager::GetMaxLevelItemOnGrid() const {
    Item* kept = nullptr;
    for (Item* cat : Cats())
        if (kept == nullptr || (kept->GetMyLevel() < 3 && cat->GetMyLevel() == 3)) kept = cat;
    return kept;
}

// An empty cell under the shape is enough to refuse the merge.
bool GridManager::CheckCanMerge(const Item& item, Vec2i start) const {
    return std::ranges::all_of(item.GetArea(), [&](Vec2i offset) {
        const Item* other = ItemAt(start + offset);
        return other != nullptr && item.MergesWith(*other);
    });
}

// Levels up the cat under the first offset, once, however many cells it covers. Call it after
// CheckCanMerge has agreed, since the entry is dereferenced unchecked, and with a shape that has a
// cell.
void GridManager::MergeItems(AreaView area, Vec2i start) const { _items[start + area.front()]->LevelUp(); }

void GridManager::ShakeMergeableItems(const Item& dragged) const {
    for (Item* cat : Cats()) cat->MergeableWithSelected(cat->IsTwinOf(dragged));
}

void GridManager::ResetMergableItems() const {
    for (Item* cat : Cats()) cat->MergeableWithSelected(false);
}

void GridManager::StopShakeAllItems() const {
    for (Item* cat : Cats()) cat->StopShakle();
}

bool GridManager::IsAnyMergeableOnGridDagger(SceneObject*& first, SceneObject*& second) {
    return FindMergeablePair(ItemType::Dagger, first, second);
}

bool GridManager::IsAnyMergeableOnGridShuriken(SceneObject*& first, SceneObject*& second) {
    return FindMergeablePair(ItemType::Shuriken, first, second);
}

bool GridManager::IsAnyMergeableOnGrid(SceneObject*& first, SceneObject*& second) {
    // Without a kind the filter is skipped, and any item may start the pair.
    return FindMergeablePair(std::nullopt, first, second);
}

#pragma once

#include "core/records/enums.h"
#include "grid/area.h"
#include "platform/scene/behaviour.h"

#include <optional>

class Cell;
class Item;

enum class CellState {
    /// No cell yet: only a grid piece may be put here.
    Locked,
    /// Under a grid piece that has not joined the main grid yet.
    Pending,
    /// Cats may be placed here.
    Main,
};

/// How many cells the main grid reaches beyond the start block.
struct GridGrowth {
    int left = 0;
    int right = 0;
    int up = 0;
    int down = 0;

    bool operator==(const GridGrowth&) const = default;
};

/// The grid's model: which cells exist and which cat lies on each. To every test, a cell outside the
/// matrix is in no state and holds nothing.
class GridManager : public Behaviour {
public:
    // The cells

    void AddInitialCells();
    void SetCell(int x, int y, Cell& cell);
    Cell& GetCellPosition(int x, int y) const { return *_cells[{x, y}]; }
    bool IsCellWithId(int x, int y, CellState state) const { return IsIn({x, y}, state); }
    bool IsPointWithMainGrid(int x, int y) const { return IsIn({x, y}, CellState::Main); }
    void MakeCellsAvaible(int x, int y, CellState state) { _cellAvaible[{x, y}] = state; }
    void MakeCellsAvaible(AreaView area, Vec2i start, CellState state);
    /// Takes a grid piece's cells away again.
    void MakeCellsLocked(const Item& piece);
    /// Joins the pending cells that reach the main grid to it.
    void MakeCellsAvaibleIntersectedWithGrid();
    GridGrowth GetGridAvaibleCellsSize() const;

    // Where a shape may lie

    bool IsInSideOfGrid(AreaView area, Vec2i start) const;
    /// All on the main grid.
    bool IsCellsAvaible(AreaView area, Vec2i start) const;
    /// All on locked cells.
    bool IsCellsAvaibleForCells(AreaView area, Vec2i start) const;
    /// Cats already lying there do not count: they would be displaced.
    bool FitsCat(AreaView area, Vec2i start) const;
    bool FitsPiece(AreaView area, Vec2i start) const;
    bool IsAreaForCellAvaible(const Item& piece, Vec2i start) const;
    /// Some covered cell has a neighbour on the main grid.
    bool IsCellWithMainGrid(AreaView area, Vec2i start) const;
    bool IsEmptyArea(const Item& item, Vec2i start) const;
    /// Whether a piece, or a cat, of this shape fits anywhere.
    bool CanPlaceGrid(AreaView area) const;
    bool CanPlaceItem(AreaView area) const;
    /// Finds the first free place for `item`.
    bool CanPlaceItem(const Item& item, Vec2& position) const;
    /// Some item on the table would still find a free place.
    bool IsMakeFullUseOfGridSpace() const;

    // The cats

    bool IsThereItem(Vec2i cell) const { return ItemAt(cell) != nullptr; }
    bool IsThereItem(int x, int y) const { return IsThereItem({x, y}); }
    Item* GetItem(int x, int y) const { return ItemAt({x, y}); }
    /// Each cat once, in the order of `AllCells`.
    std::vector<Item*> Cats() const;
    /// Enters `item` at its start point, and sends the cats in its way back to the table.
    void OccupyArea(Item& item);
    void ClearArea(const Item& item);
    /// The cat that the table may offer a rewarded copy of; null on an empty grid.
    Item* GetMaxLevelItemOnGrid() const;

    // Merging

    bool CheckCanMerge(const Item& item, Vec2i start) const;
    void MergeItems(AreaView area, Vec2i start) const;
    /// Marks the cats that have the kind and level of `dragged`, and unmarks the others.
    void ShakeMergeableItems(const Item& dragged) const;
    void ResetMergableItems() const;
    void StopShakeAllItems() const;
    /// Each finds the roots of the first pair that would merge, on the grid or on the table.
    static bool IsAnyMergeableOnGridDagger(SceneObject*& first, SceneObject*& second);
    static bool IsAnyMergeableOnGridShuriken(SceneObject*& first, SceneObject*& second);
    static bool IsAnyMergeableOnGrid(SceneObject*& first, SceneObject*& second);

protected:
    void OnCreate() override { AddInitialCells(); }
    void OnFirstFrame() override;

private:
    bool IsIn(Vec2i cell, CellState state) const { return IsInMatrix(cell) && _cellAvaible[cell] == state; }
    bool AreAllIn(AreaView area, Vec2i start, CellState state) const;
    bool TouchesMainGrid(Vec2i cell) const;
    Item* ItemAt(Vec2i cell) const;

    CellMatrix<Ref<Item>> _items;
    CellMatrix<CellState> _cellAvaible;
    CellMatrix<Ref<Cell>> _cells;
    int _sizeX = 0;
    int _sizeY = 0;
};

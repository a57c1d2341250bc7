#pragma once

#include "core/records/cat_records.h"
#include "grid/grid_manager.h"
#include "grid/item.h"
#include "support/test_engine.h"

#include <optional>
#include <vector>

/// Playing the grid screen. Cells are (x, y) with y upwards; the start block is x 1..3, y 2..4.
namespace GridPlay {

GridManager& Grid();
/// From left to right.
std::vector<Item*> OnTable();
std::vector<ItemType> KindsOnTable();
/// The first anchor at which a cat displaces nobody, or at which a grid piece would join.
std::optional<Vec2i> FreePlaceFor(const Item& item);

// By pointer, as a player would. Each returns once things have stopped moving.

/// Taps the main menu's battle button.
void OpenGrid(TestEngine& game);
/// Where to press to get hold of `item`.
Vec2 GripOf(const Item& item);
/// Where the pointer holds `item` squarely over `anchor`, as the board stands now.
Vec2 PointOver(const Item& item, Vec2i anchor);
/// Leaves the pointer down.
void Lift(TestEngine& game, const Item& item);
/// Lifts `item` and holds it over `anchor`.
void HoldOver(TestEngine& game, const Item& item, Vec2i anchor);
void DragToCell(TestEngine& game, const Item& item, Vec2i anchor);
void DragToPoint(TestEngine& game, const Item& item, Vec2 point);
/// For a merge, wherever `target` lies.
void DragOnto(TestEngine& game, const Item& item, const Item& target);
/// Joins the dropped pieces.
void TapComplete(TestEngine& game);
/// Returns at once.
void TapBattle(TestEngine& game);

// Short cuts for setting a scene up.

/// Adds an item to the table. It can be gripped a frame later.
Item& Deal(ItemType kind, int level = 1);
/// Replaces the table's items with these, and lets them settle.
std::vector<Ref<Item>> DealOnly(TestEngine& game, const std::vector<HeroInfo>& items);
Item& PutOnCell(HeroInfo cat, Vec2i anchor);
/// Puts each cat on the first free place, and grows the board if it has to. Throws when it is full.
void PutOnGrid(TestEngine& game, const std::vector<HeroInfo>& cats);
/// Makes every cell part of the main grid.
void GrowWholeBoard(TestEngine& game);

}  // namespace GridPlay

/*
 * Works the grid screen for tests, partly by pointer gestures and partly by calling the game's
 * table and grid directly. The drags are layered: Lift presses an item and pulls it clear,
 * HoldOver carries it to an anchor, and DragToCell or DragToPoint lets it go and waits for the
 * glides to end. Everything is looked up through Instances::Instance at the time of the call, so a
 * scene has to be loaded first.
 */
#include "support/grid_play.h"

#include "content/grid/item_definitions.h"
#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_creator.h"
#include "grid/grid_panel_ui.h"
#include "grid/table_controller.h"
#include "platform/render/screen.h"

namespace GridPlay {
namespace {

/// Longer than any of the screen's glides.
constexpr float SettleSeconds = 0.4F;

void LetGo(TestEngine& game) {
    game.Release();
    game.RunFor(SettleSeconds);
}

void CarryTo(TestEngine& game, Vec2 point) {
    game.GlideTo(point, 0.1F);
    game.RunFor(0.1F);
}

}  // namespace

GridManager& Grid() { return *Instances::Instance->_GridManager; }

std::vector<Item*> OnTable() { return TableController::ItemsOnTable(); }

std::vector<ItemType> KindsOnTable() {
    std::vector<ItemType> kinds;
    for (const Item* item : OnTable()) kinds.push_back(item->GetMyType());
    return kinds;
}

// Valid only for the board as it stands, so ask again after placing an item or growing the grid.
// Anchors are tried in the order of AllCells.
std::optional<Vec2i> FreePlaceFor(const Item& item) {
    const AreaView area = item.GetArea();
    for (const Vec2i& cell : AllCells()) {
        if (item.IsCell() ? Grid().FitsPiece(area, cell) && Grid().IsCellWithMainGrid(area, cell)
                          : Grid().FitsCat(area, cell) && Grid().IsEmptyArea(item, cell))
            return cell;
    }
    return std::nullopt;
}

void OpenGrid(TestEngine& game) {
    game.Tap("MenuBand/Battle");
    game.RunFor(SettleSeconds);
}

// Half a cell in from the box's origin, as a fraction of the whole box: a 2 by 1 item gives (0.25,
// 0.5).
Vec2 GripOf(const Item& item) { return item.Root().WorldBox().At(0.5F / Vec2{item.GetMySize()}); }

// Cell (0, 0) is the ruler, and At is given values beyond 1 to reach other cells. A 2 by 1 item at
// anchor (3, 2) gives (4, 2.5), the middle of its two cells.
Vec2 PointOver(const Item& item, Vec2i anchor) {
    const Box first = Grid().GetCellPosition(0, 0).Object().WorldBox();
    return first.At(Vec2{anchor} + Vec2{item.GetMySize()} / 2.0F);
}

void Lift(TestEngine& game, const Item& item) {
    const Vec2 grip = GripOf(item);
    game.Press(grip);
    CarryTo(game, grip + Vec2{0, Screen::Size().y / 50});
    // A lifted piece sets the board sliding.
    if (item.IsCell()) game.RunFor(SettleSeconds);
}

void HoldOver(TestEngine& game, const Item& item, Vec2i anchor) {
    Lift(game, item);
    // Measured after the lift, because the board may have slid by then.
    CarryTo(game, PointOver(item, anchor));
}

void DragToCell(TestEngine& game, const Item& item, Vec2i anchor) {
    HoldOver(game, item, anchor);
    LetGo(game);
}

void DragToPoint(TestEngine& game, const Item& item, Vec2 point) {
    Lift(game, item);
    CarryTo(game, point);
    LetGo(game);
}

void DragOnto(TestEngine& game, const Item& item, const Item& target) {
    if (target.IsOnGrid())
        DragToCell(game, item, target.GetStartPoint());
    else
        DragToPoint(game, item, GripOf(target));
}

void TapComplete(TestEngine& game) {
    game.Tap("CompleteGrid");
    game.RunFor(SettleSeconds);
}

void TapBattle(TestEngine& game) { game.Tap("GridButtons/StartWave"); }

Item& Deal(ItemType kind, int level) {
    return Instances::Instance->_TableController->SpawnItem(DefinitionOf(kind), level);
}

std::vector<Ref<Item>> DealOnly(TestEngine& game, const std::vector<HeroInfo>& items) {
    TableController::ClearTable();
    std::vector<Ref<Item>> dealt;
    for (const HeroInfo& item : items) dealt.emplace_back(Deal(item.Type, std::max(item.Level, 1)));
    game.RunFor(SettleSeconds);
    return dealt;
}

// Runs no frames and checks no fit: the caller chooses a suitable anchor.
Item& PutOnCell(HeroInfo cat, Vec2i anchor) {
    Item& item = Deal(cat.Type, std::max(cat.Level, 1));
    item.PlaceOnGrid(anchor);
    return item;
}

void PutOnGrid(TestEngine& game, const std::vector<HeroInfo>& cats) {
    for (const HeroInfo& cat : cats) {
        Item& item = Deal(cat.Type, std::max(cat.Level, 1));
        if (!FreePlaceFor(item)) GrowWholeBoard(game);
        // Looks again, since growing the board may have made room. If it did not, value() throws
        // std::bad_optional_access.
        item.PlaceOnGrid(FreePlaceFor(item).value());
    }
    game.RunFor(SettleSeconds);
}

void GrowWholeBoard(TestEngine& game) {
    const Vec2i size = Instances::Instance->_GridCreator->GetGridSize();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) Grid().MakeCellsAvaible(x, y, CellState::Main);
    Instances::Instance->_GridPanelUI->Minimize();
    game.RunFor(SettleSeconds);
}

}  // namespace GridPlay

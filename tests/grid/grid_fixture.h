#pragma once

#include "core/events_manager.h"
#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_panel_ui.h"
#include "grid/squad_creator.h"
#include "grid/table_controller.h"
#include "platform/ui/image.h"
#include "support/grid_play.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

using namespace GridPlay;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// A battle's first grid screen, with the table cleared.
class OpenGridGame : public TestGame {
public:
    explicit OpenGridGame(const GameOptions& options = {}) : TestGame(options) {
        OpenGrid(*this);
        TableController::ClearTable();
        Step();
    }

    /// The only item on the table.
    Item& Offer(ItemType kind, int level = 1) { return *DealOnly(*this, {{kind, level}}).front(); }

    Item& Place(ItemType kind, int level, Vec2i anchor) {
        Item& cat = PutOnCell({kind, level}, anchor);
        RunFor(0.4F);
        return cat;
    }
};

/// Counts the raises of an event.
class Tally : public Tracked {
public:
    template <class... Args> explicit Tally(Event<Args...>& event) {
        event.Add(this, [this] { ++count; });
    }

    int count = 0;
};

inline GridPanelUI& Panel() { return *Instances::Instance->_GridPanelUI; }
inline SquadCreator& Squad() { return *Instances::Instance->_SquadCreator; }
inline TableController& Table() { return *Instances::Instance->_TableController; }

/// The cells whose fill is visibly of this pure colour.
inline std::vector<Vec2i> CellsColoured(Color color) {
    std::vector<Vec2i> cells;
    for (const Cell* cell : Scenes::FindAll<Cell>()) {
        const Color fill = cell->Object().Child(1).Get<Image>().color;
        if (fill.a > 0.9F && fill.WithAlpha(1) == color) cells.push_back(cell->GetIndex());
    }
    return cells;
}

inline std::vector<Vec2i> GreenCells() { return CellsColoured({0, 1, 0}); }
inline std::vector<Vec2i> RedCells() { return CellsColoured({1, 0, 0}); }

/// How far, in pixels, an item is drawn from the cells that it holds.
inline float DistanceFromItsCells(const Item& item) {
    const Vec2i anchor = item.GetStartPoint();
    const Box cell = Grid().GetCellPosition(anchor.x, anchor.y).Object().WorldBox();
    const Box drawn = item._visual->Object().WorldBox();
    return glm::distance(drawn.min, cell.min) + glm::distance(drawn.max, cell.At(Vec2{item.GetMySize()}));
}

/*
 * Guides the player through joining a grid piece to the board, from the step PieceOffered to
 * PlacingTheRest. OnFrame starts it once, then the hints loop: each drag or interruption ends in
 * Waiter, which picks the next hint from where the piece is and whether the grid is maximized. The
 * stage ends when the grid is minimized and no piece is left on the table.
 */
#include "tutorials/first_battle/add_grid.h"

#include "core/events_manager.h"
#include "grid/item.h"
#include "grid/table_controller.h"
#include "platform/input/input.h"
#include "tutorials/first_battle/drop_point.h"

#include <algorithm>

namespace {

constexpr float PieceHintPause = 0.1F;
/// By then a piece that did not join is back on the table.
constexpr float PieceCheckDelay = 0.1F;

// Gives the first piece in table order, or null when the table holds none; the callers read null
// as a piece that has been joined.
Item* PieceOnTable() {
    const std::vector<Item*> items = TableController::ItemsOnTable();
    const auto piece = std::ranges::find_if(items, &Item::IsCell);
    return piece == items.end() ? nullptr : *piece;
}

}  // namespace

void AddGrid::Listen() {
    EventsManager::OnGridMaximize.Add(this, [this] { IsGridMaximized = true; });
    EventsManager::OnGridMinimize.Add(this, &AddGrid::OnGridMinimized);
    EventsManager::OnSelectItem.Add(this, &AddGrid::OnItemLifted);
}

void AddGrid::OnFrame() {
    if (!IsAt(GuidedStep::PieceOffered)) return;
    _gridItem = PieceOnTable();
    _text->SetActive(true);
    // Leaving PieceOffered keeps this block from running again on the next frame.
    GoTo(GuidedStep::GridPiece);
    ShowTutorial();
}

void AddGrid::ShowTutorial() {
    if (_complete || !_gridItem) return;
    _hint.Drag(_gridItem->Root().Child(0), DropPoint(*_gridItem, endPoint), GridPiece,
               [this] { _hint.Run(Waiter()); });
}

Sequence AddGrid::Waiter() {
    co_await Until{[] { return !Input::IsPointerHeld(); }};
    co_await Seconds{PieceHintPause};
    // The expanded view comes first, as the piece is then off the table and only the button can
    // end the view. With neither a view nor a piece there is nothing to show, and the loop stops.
    if (IsGridMaximized)
        _hint.Tap(_completeBtn->Child(0));
    else if (PieceOnTable() != nullptr)
        ShowTutorial();
}

void AddGrid::OnItemLifted() {
    if (!IsAt(GuidedStep::GridPiece)) return;
    _hint.End();
    _hint.Run(Waiter());
}

void AddGrid::OnGridMinimized() {
    IsGridMaximized = false;
    if (!IsAt(GuidedStep::GridPiece)) return;
    _hint.End();
    _hint.Run(Waiter());
    // Has to follow End, which cancels whatever the hint has scheduled, this check included.
    _hint.After(PieceCheckDelay, [this] {
        if (PieceOnTable() == nullptr) CompleteTutorial();
    });
}

void AddGrid::CompleteTutorial() {
    if (_complete) return;
    for (const Ref<SceneObject>& button : {_rerollBtn, _rerollRewardedBtn, _battleBtn})
        button->SetActive(false);
    Finish(*_text, GuidedStep::PlacingTheRest);
}

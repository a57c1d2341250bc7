/*
 * Switches the screen between its compact and expanded views and paints the preview of a drop.
 * Game start and wave end open it and pause time; wave start closes it and resumes time. Minimize
 * and Maximize set the mode, glide the board and fade the cells, and the events they fire come
 * back to this panel to switch the covers. Cell states and cats are read from GridManager, while
 * the images painted here must first be registered, one fill and one outline per cell.
 */
#include "grid/grid_panel_ui.h"

#include "core/audio/sounds.h"
#include "core/data/level_data.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/run/time_manager.h"
#include "grid/grid_manager.h"
#include "grid/item.h"
#include "grid/squad_creator.h"
#include "platform/animation/animator.h"
#include "platform/timing/tween.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float ViewSeconds = 0.3F;
/// The centre of the expanded board.
constexpr float RestingHeight = -800;
// The start block takes 3 cells of 200, or 600 a side, so the board is 150 larger. Minimize adds
// one cell size for each column or row gained.
const Vec2 StartBoardSize{750, 750};
const Vec2 ExpandedBoardSize{1150, 1550};
constexpr int FirstStageWithPaidReroll = 9;

constexpr Color Free{};
constexpr Color Taken{0.882F, 0.882F, 0.882F};
constexpr Color Allowed{0, 1, 0};
constexpr Color Refused{1, 0, 0};
constexpr float PiecePreviewAlpha = 0.95F;

GridManager& Grid() { return *Instances::Instance->_GridManager; }

bool IsLocked(Vec2i cell) { return Grid().IsCellWithId(cell.x, cell.y, CellState::Locked); }

bool IsMain(Vec2i cell) { return Grid().IsPointWithMainGrid(cell.x, cell.y); }

std::vector<const Item*> DisplacedBy(const Item& cat, Vec2i start) {
    std::vector<const Item*> displaced;
    // A merge pushes no cat away, so nothing counts as displaced.
    if (Grid().CheckCanMerge(cat, start)) return displaced;
    for (const Vec2i& cell : CellsOf(cat.GetArea(), start)) {
        const Item* other = Grid().GetItem(cell.x, cell.y);
        // A cat covering several of the cells is listed once, or its stats would be subtracted
        // repeatedly.
        if (other != nullptr && std::ranges::count(displaced, other) == 0) displaced.push_back(other);
    }
    return displaced;
}

}  // namespace

void GridPanelUI::OnCreate() {
    if (LevelData::Level() <= 1) {
        _obtainGrid->SetActive(false);
        _saveEquipment->SetActive(false);
    }
    EventsManager::OnReroll.Add(this, [this] { _onceFree = true; });
    EventsManager::OnGameStart.Add(this, &GridPanelUI::Open);
    EventsManager::OnWaveEnd.Add(this, &GridPanelUI::Open);
    EventsManager::OnWaveStart.Add(this, &GridPanelUI::Close);
    EventsManager::OnGridMaximize.Add(this, [this] { ShowCovers(true); });
    EventsManager::OnGridMinimize.Add(this, [this] { ShowCovers(false); });
}

void GridPanelUI::Open() {
    UIPanel::Open();
    TimeManager::Pause();
    UpdateCostedRerollState();
}

void GridPanelUI::Close() {
    UIPanel::Close();
    TimeManager::Resume();
}

void GridPanelUI::ShowCovers(bool expanded) const {
    // On the way back to the compact view this cover comes off only if there is silver for a
    // reroll; otherwise it stays as the expanded view left it.
    if (expanded || SilverCoinData::IsEnoughToReroll()) _rerollFader->SetActive(expanded);
    _rewardedFader->SetActive(expanded);
    _battleFader->SetActive(expanded);
}

void GridPanelUI::UpdateCostedRerollState() const {
    // Lack of silver matters only after a first reroll. At stage 9 with no silver and no reroll
    // yet, the button is available; at stage 8 it is not, whatever the silver.
    const bool unavailable = (_onceFree && !SilverCoinData::IsEnoughToReroll()) ||
                             TutorialData::TutorialStage < FirstStageWithPaidReroll;
    _rerollBtnAnimator->SetBool("Available", !unavailable);
    _rerollFader->SetActive(unavailable);
}

void GridPanelUI::SetFreeReroll(bool available) {
    _IsFreeRerollAvaible = available;
    _freeRerollBTN->SetActive(available);
}

void GridPanelUI::Minimize() {
    // Must come first: the growth and the fades below look at main cells, so pieces not yet joined
    // would be left out of the board's size and faded away.
    Grid().MakeCellsAvaibleIntersectedWithGrid();
    _gridMode = false;

    // The main grid is centred sideways. Up and down, the cells and the board meet halfway.
    const auto [left, right, up, down] = Grid().GetGridAvaibleCellsSize();
    const Vec2 offCentre = Vec2{right - left, up - down} * (CellSize / 2);
    // With one column gained on the right and two rows on top, offCentre is {100, 200}. The cells
    // go to {-100, -900}, the board to height -700, and its size becomes {950, 1150}.
    GlideBoard({-offCentre.x, RestingHeight - offCentre.y / 2}, RestingHeight + offCentre.y / 2,
               StartBoardSize + Vec2{left + right, up + down} * CellSize);

    HideLockedCells();
    _completeBTN->SetActive(false);
    // The first call merely sets the flag, so laying out the screen on its first frame fires no
    // event.
    if (std::exchange(_once, true)) EventsManager::FireOnGridMinimize();
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
}

void GridPanelUI::Maximize() {
    _gridMode = true;
    GlideBoard({0, RestingHeight}, RestingHeight, ExpandedBoardSize);
    Tween::After(*this, ViewSeconds, [this] {
        // Minimize may have run during the delay; without this check the locked cells would appear
        // in the compact view.
        if (_gridMode) ShowAvaibleCells();
    });
    _completeBTN->SetActive(true);
    EventsManager::FireOnGridMaximize();
}

// All the tweens share one duration, so cells, cats, board and totals arrive together.
void GridPanelUI::GlideBoard(Vec2 cellsPosition, float boardHeight, Vec2 boardSize) const {
    Tween::MoveAnchored(*_gridGroupRect, cellsPosition, ViewSeconds);
    Tween::MoveAnchored(*_itemsRect, cellsPosition, ViewSeconds);
    Tween::MoveAnchored(*_gridGroupBGRect, {0, boardHeight}, ViewSeconds);
    Tween::Size(*_gridGroupBGRect, boardSize, ViewSeconds);
    Tween::MoveAnchored(*_statsPivot, {0, boardHeight}, ViewSeconds);
    Tween::Size(*_statsPivot, {0, boardSize.y}, ViewSeconds);
}

void GridPanelUI::HideLockedCells() const {
    // Pending cells are hidden along with the locked ones, and no outline remains.
    for (const Vec2i& cell : AllCells()) FadeCell(cell, IsMain(cell) ? 1 : 0, 0);
}

void GridPanelUI::ShowAvaibleCells() const {
    for (const Vec2i& cell : AllCells()) {
        // Pending cells look like main ones here: solid, without an outline.
        if (IsLocked(cell))
            FadeCell(cell, LockedCellAlpha, 1);
        else
            FadeCell(cell, 1, 0);
    }
}

void GridPanelUI::FadeCell(Vec2i cell, float fill, float outline) const {
    // Cells beyond the creator's extent have no images. Testing the fill covers the outline too,
    // as the creator registers both together.
    if (!_gridImages[cell]) return;
    Tween::Fade(*_gridImages[cell], fill, ViewSeconds);
    Tween::Fade(*_gridDashImages[cell], outline, ViewSeconds);
}

void GridPanelUI::SetImageOfGrid(int x, int y, Image& image) { _gridImages[{x, y}] = image; }

void GridPanelUI::SetDashImageOfGrid(int x, int y, Image& image) { _gridDashImages[{x, y}] = image; }

void GridPanelUI::Paint(Vec2i cell, Color color) const {
    // A preview may hang over the edge, and indexing outside the matrix would throw.
    if (IsInMatrix(cell) && _gridImages[cell]) _gridImages[cell]->color = color;
}

void GridPanelUI::ClearColorOfGrid(float minimumAlpha) const {
    // Painting replaces the alpha along with the colour, so locked cells need theirs given again:
    // 0 for a cat's preview, LockedCellAlpha for a piece's.
    for (const Vec2i& cell : AllCells())
        Paint(cell, (Grid().IsThereItem(cell) ? Taken : Free).WithAlpha(IsLocked(cell) ? minimumAlpha : 1));
}

void GridPanelUI::ShowOccupyAreaOfCell(const Item& piece, Vec2i start) const {
    // Contact with a pending piece is not enough: some cell must touch the main grid itself.
    const bool placeable =
        Grid().IsAreaForCellAvaible(piece, start) && Grid().IsCellWithMainGrid(piece.GetArea(), start);
    // Wipes the preview of the previous position before the new one is painted.
    ClearColorOfGrid(LockedCellAlpha);
    for (const Vec2i& cell : CellsOf(piece.GetArea(), start))
        Paint(cell, (placeable ? Allowed : Refused).WithAlpha(PiecePreviewAlpha));
}

void GridPanelUI::ShowOccupyArea(const Item& cat, Vec2i start) const {
    const bool placeable = Grid().FitsCat(cat.GetArea(), start);
    ClearColorOfGrid(0);
    // A shape that hangs over the edge colours just its part on the main grid.
    for (const Vec2i& cell : CellsOf(cat.GetArea(), start))
        if (IsMain(cell)) Paint(cell, placeable ? Allowed : Refused);

    const std::vector<const Item*> displaced = DisplacedBy(cat, start);
    // Settled before the early return below, so cats that are no longer in the way stop shaking
    // even when the drop is refused.
    for (Item* other : Grid().Cats()) {
        if (std::ranges::count(displaced, other) != 0)
            other->Shake();
        else
            other->StopShakle();
    }

    if (!placeable) {
        EventsManager::FireOnCantPlaceItem();
        return;
    }
    const SquadCreator& squad = *Instances::Instance->_SquadCreator;
    // The gain less the loss: a cat with damage 5 that displaces one with 3 shows +2. When
    // merging, nothing is subtracted.
    GridStatsInfo difference = squad.StatsOf(cat);
    for (const Item* other : displaced) difference = difference - squad.StatsOf(*other);
    EventsManager::FireOnItemShowDifferenceOfStats(difference);
}

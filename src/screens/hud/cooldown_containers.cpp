/*
 * Refits the cells of a grid layout on each frame to the number of children on its object. The
 * attack strip settles rows, columns and spacing before the cell size, which is computed from all
 * of them; the row of ultimates needs only the spacing first.
 */
#include "screens/hud/cooldown_containers.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/layouts.h"

#include <algorithm>

namespace {

constexpr int LargestCell = 200;

// Nine icons at 8 a row give (9 + 7) / 8 = 2 rows.
int DivideRoundingUp(int amount, int divisor) { return (amount + divisor - 1) / divisor; }

/// The side of each of `count` cells that share `length`.
int Share(int length, int count, int spacing) {
    // Gaps lie only between cells, hence count - 1. The count must not be 0, since it is the
    // divisor.
    return std::min(LargestCell, (length - spacing * (count - 1)) / count);
}

}  // namespace

void CooldownContainer::OnFirstFrame() { _gridLayoutGroup = Object().Get<GridLayout>(); }

void ItemCoolDownContainerUI::OnFrame() {
    _childCount = Object().ChildCount();
    UpdateGrid();
}

void ItemCoolDownContainerUI::UpdateGrid() {
    // Without children _rows would become 0 and then be the divisor for the columns.
    if (_childCount == 0) return;
    SetRowsAndColumns();
    SetSpacing();
    SetCellSize();
}

void ItemCoolDownContainerUI::SetRowsAndColumns() {
    if (_childCount <= 16) maxColumns = 8;
    _rows = std::min(maxRows, DivideRoundingUp(_childCount, maxColumns));
    // Ten icons make 2 rows of 5. With a spacing of 30 the width allows 200 after the cap and the
    // height (300 - 30) / 2 = 135, so the side is 135.
    _columns = std::min(maxColumns, DivideRoundingUp(_childCount, _rows));
}

void ItemCoolDownContainerUI::SetSpacing() {
    if (_childCount <= 5)
        _spacing = 50;
    else
        _spacing = _childCount <= 10 ? 30 : 10;
    _gridLayoutGroup->spacing = Vec2(_spacing, _spacing);
}

void ItemCoolDownContainerUI::SetCellSize() {
    const int side = std::min(Share(width, _columns, _spacing), Share(height, _rows, _spacing));
    _gridLayoutGroup->cellSize = Vec2(side, side);
}

void CatsUltCooldownContainerUI::OnFrame() {
    _childCount = Object().ChildCount();
    SetSpacing();
    SetCellSize();
}

void CatsUltCooldownContainerUI::SetSpacing() {
    _spacing = _childCount <= 8 ? 20 : 10;
    _gridLayoutGroup->spacing = Vec2(_spacing, 50);
}

void CatsUltCooldownContainerUI::SetCellSize() {
    if (_childCount == 0) return;
    const int side = Share(Width, _childCount, _spacing);
    _gridLayoutGroup->cellSize = Vec2(side, side);
}

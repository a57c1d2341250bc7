/*
 * Builds the board as a tree under one scaled pivot: the paper, the cells, the layer for placed
 * items and the totals, in that order, since later siblings cover earlier ones. On the way it
 * fills in the references that the grid panel, its stats and the hub work with. The cells
 * themselves are left to the grid creator, which gets a template and the board's size.
 */
#include "content/grid/board.h"

#include "content/kit/widgets.h"
#include "core/instances.h"
#include "grid/cell.h"
#include "grid/grid_creator.h"
#include "grid/grid_manager.h"
#include "grid/grid_panel_ui.h"
#include "grid/grid_stats_ui.h"
#include "grid/input_manager.h"
#include "platform/ui/layouts.h"

namespace {

const Vec2i BoardCells{5, 7};
// Counted from the pivot, which is 300 below the top, and scaled with it: the middle lies at 300 +
// 0.9 * 800 = 1020, and seven cells of 200 span 1260 around it, from 390 to 1650.
const Vec2 BoardCentre{0, -800};
/// Fits the expanded board between the totals and the table.
constexpr float BoardScale = 0.9F;
constexpr float BoardTop = 300;
constexpr Color DashColor = Color::Hex(0xC79F72, 0);
/// An item aims from a point that lies, by its shape, up to 50 short of its anchor cell's middle.
/// Targets that sit half as far back treat all shapes alike.
const Vec2 TargetShift{-25, -25};

void BuildCell(SceneObject& cell) {
    cell.SetRect(Rect::At({0, 0}, Vec2{CellSize}));
    cell.Add<Cell>();
    cell.Add<Image>(Sprite::Named("ui_cell_dash")).color = DashColor;
    Kit::Group(cell, "Corner", Rect::At({0, 0}, {0, 0}, Anchor::BottomLeft));
    Kit::Panel(cell, "ui_cell", Rect::Stretched(), Palette::White.WithAlpha(0));

    SceneObject& target = Kit::Group(cell, "Target", Rect::At(TargetShift, Vec2{CellSize}));
    target.layer = Layers::Named(GridLayers::Grid);
    auto& catcher = target.Add<Image>();
    // The image is there only for the pointer to hit, so it is transparent rather than switched
    // off.
    catcher.color.a = 0;
    catcher.catchesPointer = true;
}

void AddCells(SceneObject& group, Instances& hub) {
    SceneObject& cells = Kit::Group(group, "Cells");
    auto& layout = cells.Add<GridLayout>();
    layout.cellSize = Vec2{CellSize};
    // Has to match the creator's `_sizeX` below, or the rows would wrap at the wrong cell.
    layout.columns = BoardCells.x;
    layout.startsAtBottom = true;

    hub._GridManager = cells.Add<GridManager>();
    hub._GridCreator = cells.Add<GridCreator>();
    hub._GridCreator->_gridObject = Template{"Cell", BuildCell};
    hub._GridCreator->_sizeX = BoardCells.x;
    hub._GridCreator->_sizeY = BoardCells.y;
}

// Starts hidden with an empty label, which it returns. One arrow picture serves gain and loss,
// turned a quarter either way.
Text& AddArrow(SceneObject& counter, std::string name, Color color, float degrees) {
    SceneObject& group =
        Kit::HiddenGroup(counter, std::move(name), Rect::At({0, -26}, {210, 68}, Anchor::Bottom));
    Kit::Panel(group, "ui_rounded", Rect::Stretched(), Palette::Ink);
    Image& arrow = Kit::Picture(group, "icon_arrow", Rect::At({38, 0}, {54, 54}, Anchor::Left));
    arrow.color = color;
    arrow.Object().SetRotation(degrees);
    return Kit::Label(group, "", Rect::At({24, 0}, {136, 60}), 46, color);
}

void AddTotal(SceneObject& row, std::string name, std::string_view icon, Ref<Text>& total, Ref<Text>& gain,
              Ref<Text>& loss) {
    // Damage comes first, and runs to the most digits.
    const float width = row.ChildCount() == 0 ? 290 : 224;
    // The counter returns its text, so the arrows are added to that text's parent.
    total = Kit::Counter(row, std::move(name), Rect::At({0, 0}, {width, 84}), icon);
    gain = AddArrow(*total->Object().Parent(), "Gain", Palette::Health, 90);
    loss = AddArrow(*total->Object().Parent(), "Loss", Palette::Enemy, -90);
}

// The counters take 290 + 3 * 224 = 962, and three gaps of 46 bring them to 1100 of the row's
// 1150. Damage has to be added first, because `AddTotal` gives the greater width to whatever
// enters an empty row.
void AddTotals(SceneObject& holder, GridStatsUI& stats) {
    SceneObject& row = Kit::Group(holder, "Totals", Rect::At({20, 66}, {1150, 100}, Anchor::Top));
    row.Add<StackLayout>(StackLayout::Axis::Row, 46);
    AddTotal(row, "DamageTotal", "icon_damage", stats._damageText, stats._greenArrowDamageText,
             stats._redArrowDamageText);
    AddTotal(row, "HealthTotal", "icon_heart", stats._healthText, stats._greenArrowHealthText,
             stats._redArrowHealthText);
    AddTotal(row, "ShieldTotal", "icon_shield", stats._shieldText, stats._greenArrowShieldText,
             stats._redArrowShieldText);
    AddTotal(row, "CoinTotal", "coin_silver", stats._cointText, stats._greenArrowCoinText,
             stats._redArrowCoinText);
}

}  // namespace

SceneObject& BuildBoard(SceneObject& screen, GridPanelUI& panel, Instances& hub) {
    SceneObject& top = Kit::Group(screen, "BoardTop", Kit::FromTop(0, BoardTop, {0, 0}));
    SceneObject& pivot = Kit::Group(top, "GridPivot", Rect::At({0, 0}, {0, 0}));
    pivot.SetScale(BoardScale);

    const Rect cellArea = Rect::At(BoardCentre, Vec2{BoardCells} * CellSize);
    panel._gridGroupBGRect = Kit::Group(pivot, "Board", Rect::At(BoardCentre, {750, 750}));
    // The frame is thicker below than above; this centres its paper on the cells.
    Kit::Panel(*panel._gridGroupBGRect, "ui_panel", Rect::Stretched({14, 4}))
        .Object()
        .SetAnchoredPosition({0, -7});
    panel._gridGroupRect = Kit::Group(pivot, "GridGroup", cellArea);
    AddCells(*panel._gridGroupRect, hub);
    // Dropped pieces stay here until they join, so it slides with the cells.
    hub._SelectedItemParent = Kit::Group(*panel._gridGroupRect, "SelectedItem");
    // Has the same rectangle as the cells, so a place on one starts out as the same place on the
    // other. The hub and the panel share this one object.
    hub._ItemsOnGrdiParent = panel._itemsRect = Kit::Group(pivot, "ItemsOnGrid", cellArea);

    // Shares the paper's centre and height, so the totals, hung from its top, start out just above
    // the paper.
    panel._statsPivot = Kit::Group(pivot, "StatsPivot", Rect::At(BoardCentre, {0, 750}));
    AddTotals(*panel._statsPivot, panel.Object().Add<GridStatsUI>());
    return pivot;
}

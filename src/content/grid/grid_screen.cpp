/*
 * Assembles the screen between waves and connects the hub to its panel, input, squad and table.
 * The managers come first, because the board, the table and the buttons are built against the
 * panel and the hub's references. The table then watches the save slot at every layout and gives
 * up width while the slot is in use.
 */
#include "content/grid/grid_screen.h"

#include "content/battle/formations.h"
#include "content/battle/hero_templates.h"
#include "content/grid/board.h"
#include "content/grid/item_definitions.h"
#include "content/grid/item_motion.h"
#include "content/grid/item_template.h"
#include "content/grid/save_slot.h"
#include "content/kit/widgets.h"
#include "content/stage.h"
#include "grid/grid_panel_ui.h"
#include "grid/input_manager.h"
#include "grid/squad_creator.h"
#include "grid/table_controller.h"
#include "platform/ui/scroll_view.h"

#include <algorithm>

namespace {

/// From the top of the screen.
constexpr float TableFoot = 2120;
constexpr float TableHeight = 392;
constexpr float TableWidth = 1048;
constexpr float SaveSlotWidth = 244;

/// Shortens the table while the save slot stands beside it.
class MakeRoomFor : public Behaviour {
public:
    explicit MakeRoomFor(SceneObject& slot) : _slot(slot) {}

protected:
    void OnLayout() override {
        // A slot without children, or with all of them hidden, leaves the table its full width.
        const bool taken = std::ranges::any_of(_slot->Children(), &SceneObject::IsShown);
        // The strip is pinned by its top left corner, so only its right edge moves: from 524 to
        // 280 right of the middle when the slot takes its 244. The save corner, centred at 408,
        // begins at 286.
        Object().SetSize({taken ? TableWidth - SaveSlotWidth : TableWidth, TableFoot});
    }

private:
    Ref<SceneObject> _slot;
};

SceneObject& AddTable(SceneObject& screen, SceneObject& saveSlot, Instances& hub) {
    // It reaches up to the top, so that it clips a long row at the sides but not an item flying home.
    SceneObject& strip =
        Kit::Group(screen, "TableStrip",
                   Rect::At({-TableWidth / 2, 0}, {TableWidth, TableFoot}, Anchor::Top, Anchor::TopLeft));
    strip.Add<ClipArea>();
    strip.Add<MakeRoomFor>(saveSlot);

    // Anchored to both lower corners of the strip, so it narrows with the strip while its height
    // stays 392.
    Image& wood = Kit::Panel(
        strip, "ui_table",
        {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Centre, {0, TableHeight / 2}, {0, TableHeight}});
    wood.catchesPointer = true;
    SceneObject& view = wood.Object();
    view.name = "TableView";
    hub._Table = Kit::Group(view, "Table", Rect::At({0, 12}, {TableWidth, TableHeight - 60}));
    hub._Table->Add<TableLayout>();

    hub._ScrollRect = view.Add<ScrollView>();
    hub._ScrollRect->content = hub._Table;
    hub._ScrollRect->horizontal = true;
    hub._ScrollRect->vertical = false;
    return view;
}

TableController& AddTableController(SceneObject& managers, const OfferChances& offers) {
    auto& table = managers.Add<TableController>();
    table._itemTemplate = ItemTemplate();
    // Stores addresses, which stay valid because the list is a constant static. Looping over
    // copies would leave them dangling.
    for (const ItemDefinition& definition : ItemDefinitions()) table._itemDefinitions.push_back(&definition);
    table._itemCategoryChanceInfo = offers.categories;
    table._itemGeneralSpawnChanceList = offers.beforeWave;
    table._itemRerollSpawnChanceList = offers.reroll;
    return table;
}

}  // namespace

GridParts BuildGridScreen(Stage& stage) {
    Instances& hub = stage.hub;
    auto& panel = stage.grid.Add<GridPanelUI>();
    hub._GridPanelUI = panel;
    hub._InputManager = stage.managers.Add<InputManager>();
    hub._SquadCreator = stage.managers.Add<SquadCreator>();
    hub._SquadCreator->_properties = HeroTemplates(stage.balance);
    hub._SquadCreator->_positions = BuildFormations();
    // Has to precede the buttons, which dereference the hub's table controller and panel while
    // they are built.
    hub._TableController = AddTableController(stage.managers, stage.balance.offers);

    SceneObject& screen = Kit::HiddenGroup(stage.grid, "GridScreen");
    panel._mainPanel = screen;
    Kit::Dimmer(screen);
    SceneObject& pivot = BuildBoard(screen, panel, hub);

    SceneObject& saveCorner =
        Kit::Group(screen, "SaveCorner",
                   Kit::FromTop((TableWidth - SaveSlotWidth) / 2 + 6, TableFoot - TableHeight / 2 - 10,
                                {SaveSlotWidth, 260}));
    panel._saveEquipment = Kit::Group(saveCorner, "SaveSlot");

    // The initialisers run from top to bottom. `BuildBoard` has already set the cells and totals
    // that are dereferenced here, and the buttons are added after the table, so they lie above it.
    return {.screen = screen,
            .gridPivot = pivot,
            .cells = *panel._gridGroupRect,
            .totals = *panel._statsPivot,
            .scrollView = AddTable(screen, *panel._saveEquipment, hub),
            .saveCorner = saveCorner,
            .lockedSaveSlot = BuildSaveSlot(stage, *panel._saveEquipment),
            .buttons = BuildGridButtons(screen, hub)};
}

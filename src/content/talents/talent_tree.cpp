/*
 * Builds the scrolling talent tree out of the balance settings. BuildTalentTree first lays out the
 * window from back to front (night sky, daylight, connecting lines, rows), then puts the managers
 * on one object under the stage's own managers, and joins the two by references to the same rows,
 * lines and window. No row, gate or line is made on the spot: their builders are handed over as
 * templates, and the filler receives the talents as ready display data.
 */
#include "content/talents/talent_tree.h"

#include "content/kit/widgets.h"
#include "content/stage.h"
#include "content/talents/talent_node.h"
#include "platform/base/numbers.h"
#include "platform/render/line.h"
#include "platform/ui/layouts.h"
#include "platform/ui/scroll_view.h"
#include "screens/adaptation/background_size_adapter.h"
#include "skill_tree/bg_fill.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/level_gates.h"
#include "skill_tree/line_position_fixer.h"
#include "skill_tree/node_connector.h"
#include "skill_tree/node_popup_manager.h"
#include "skill_tree/nodes_state_manager.h"
#include "skill_tree/scroll_helper.h"
#include "skill_tree/stat_application_manager.h"
#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_cost_manager.h"
#include "skill_tree/tree_filler.h"

#include <fmt/core.h>

#include <array>

namespace {

using namespace SkillTree;
using namespace SkillTree::UnlockConditions::Level;
using Core::SkillTree::StatType;
using Core::SkillTree::StatTypeCollection;

const Vec2 RowSize{1000, 300};
/// Room for the top row's popup, and a little below the bottom row.
const Vec2 RowsPadding{460, 30};
constexpr Color UnboughtTint = Color::Hex(0xD2C8EA);

// Template body for one row. It only lays out the places for the nodes; their talents reach the
// filler separately, through Present.
void BuildRow(SceneObject& row, bool hasSideNode) {
    // Hung by its top edge, so that the daylight ends exactly at a gate.
    row.SetRect(Rect::At({}, RowSize, Anchor::Top, Anchor::Top));
    // A marker without size at the middle of the row's top edge, the same edge the row hangs by.
    row.Add<TreeBranch>().LevelPoint = Kit::Group(row, "Gate point", Kit::FromTop(0, 0, Vec2{0}));
    // The trunk's node comes first, so a side node's popup opens over it.
    AddTalentNode(row, NodeShape::Trunk);
    if (hasSideNode) AddTalentNode(row, NodeShape::Side);
}

// Template body for a level gate. The number and the icon start blank, and the view gets
// references to both along with the two sprites for the locked and unlocked states, so they have
// to be made before it is filled in.
void BuildGate(SceneObject& root) {
    root.SetRect(Rect::At({}, {520, 112}));
    Kit::Panel(root, "ui_rounded", Rect::At({}, {1100, 10}), Palette::PaleGold.WithAlpha(0.6F));
    Kit::Panel(root, "talent_gate", Rect::Stretched());
    Kit::Label(root, "Chapter", Rect::At({6, 6}, {190, 70}), 44);
    auto& gate = root.Add<LevelConditionView>();
    gate.Text = Kit::Label(root, "", Rect::At({132, 6}, {56, 70}), 52, Palette::Gold);
    gate.Icon = Kit::Picture(root, Sprite{}, Rect::At({-130, 5}, Vec2{68}));
    gate.Locked = Sprite::Named("icon_lock");
    gate.Unlocked = Sprite::Named("icon_check");
}

void BuildLine(SceneObject& root) {
    root.Add<Line>().width = 40;
    root.Add<NodeConnector>().Images = {Sprite::Named("talent_line"), Sprite::Named("talent_line_bought")};
}

// Turns one talent of the settings into what the filler puts on a node. Whatever is not MaxHp is
// presented as recovery, so a third stat type would need its own case here.
AutoFill::FillData Present(const Talent& talent) {
    // Static, so that all health talents share one StatType object and all recovery talents
    // another, however many are presented.
    static const auto health = std::make_shared<StatType>(StatTypeCollection::MaxHp);
    static const auto recovery = std::make_shared<StatType>(StatTypeCollection::HpRecovery);
    const bool isHealth = talent.type == StatTypeCollection::MaxHp;
    // Worded once for both descriptions. If NumberText gives 20, the first reads "The wall starts
    // every battle with +20 health." and the second "The wall mends itself by +20 health a
    // second."
    const std::string amount = fmt::format("<color=#2A8A45>+{} health</color>", NumberText(talent.amount));
    const Sprite icon = Sprite::Named(isHealth ? "talent_max_health" : "talent_regeneration");
    return {.Type = isHealth ? health : recovery,
            .Amount = talent.amount,
            .Title = talent.title,
            .Description = isHealth ? "The wall starts every<br>battle with " + amount + "."
                                    : "The wall mends itself by<br>" + amount + " a second.",
            .UnlockedIcon = icon,
            .LockedIcon = icon.Tinted(UnboughtTint)};
}

void AddGenerator(SceneObject& tree, SceneObject& rows, const TalentSettings& settings) {
    auto& filler = tree.Add<AutoFill::TreeFiller>();
    filler.TreeParent = rows;
    // The keys match the number of nodes in a row: 1 builds the trunk's node alone, 2 adds the
    // side node.
    filler.BranchTemplates = {{1, {"Row", [](SceneObject& row) { BuildRow(row, false); }}},
                              {2, {"Row", [](SceneObject& row) { BuildRow(row, true); }}}};
    filler.SpawnNBranches = settings.rows;
    filler.ZigZagLastLeftDatas = settings.zigZagsLastLeft;
    filler.RightNodeEvery = settings.rightNodeEvery;
    // Both lists keep the order of the settings, so reordering the talents there reorders them
    // here.
    for (const Talent& talent : settings.leftSide) filler.LeftSide.push_back(Present(talent));
    for (const Talent& talent : settings.rightSide) filler.RightSide.push_back(Present(talent));
}

// The costs and the spacing of the gates come from the same settings as the rows, so the three
// have to be balanced together.
void AddRules(SceneObject& tree, const Stage& stage) {
    const TalentSettings& settings = stage.balance.talents;
    tree.Add<NodesStateManager>();

    auto& costs = tree.Add<Cost::TreeCostManager>();
    costs.Costs = settings.costs;
    costs.RightSideInitialCost = settings.rightSideInitialCost;
    costs.RightSideIncrementalCost = settings.rightSideIncrementalCost;

    auto& gates = tree.Add<LevelConditionManager>();
    gates.LockEvery = settings.lockEvery;
    gates.Template = {"Gate", BuildGate};

    auto& bonuses = tree.Add<Application::StatApplicationManager>();
    bonuses.StatsBase = stage.talentStats;
    bonuses.ResetStats = true;
}

/// A framed window on the night sky. Returns the pane, which clips and catches the pointer.
SceneObject& AddWindow(SceneObject& area) {
    // The inset leaves 24 on each side for the frame.
    SceneObject& pane = Kit::Group(area, "Pane", Rect::Stretched({24, 24}));
    // Clear, since the sky covers it: it is there to catch the pointer.
    auto& catcher = pane.Add<Image>();
    catcher.color.a = 0;
    catcher.catchesPointer = true;
    pane.Add<ClipArea>();
    // Hung by its top edge, so that whatever a taller pane crops comes off the bottom, under the daylight,
    // and the moon stays in its corner.
    const Sprite sky = Sprite::Named("talent_night");
    auto& fit = Kit::Panel(pane, sky.Name(), Rect::At({}, sky.Size(), Anchor::Top, Anchor::Top))
                    .Object()
                    .Add<BackgroundSizeAdapter>();
    fit.Canvas = pane;
    // A child of the area and not of the pane, so the pane's clipping does not cut it; added after
    // the pane, it covers the pane's edge.
    Kit::Panel(area, "talent_frame", Rect::Stretched());
    return pane;
}

/// The sky behind the open rows. Its height is set once the gates are known, and cuts off the clouds above.
SceneObject& AddDaylight(SceneObject& window, int rows) {
    // Starts with no height on the window's bottom edge, so that growing it moves the top edge
    // alone and the clouds, placed from the bottom, stay put.
    const Rect ground = Rect::At({}, {Kit::Column.x, 0}, Anchor::Bottom, Anchor::Bottom);
    SceneObject& sky = Kit::Panel(window, "talent_day", ground).Object();
    sky.name = "Daylight";
    sky.Add<ClipArea>();
    constexpr std::array Clouds{"cloud", "cloud_small", "cloud_long"};
    // One cloud a row, going round the three pictures and swapping sides. Rows 0 to 3 get cloud at
    // -400, cloud_small at 300, cloud_long at -400 and cloud again at 300, at heights 40, 340, 640
    // and 940.
    for (int row = 0; row < rows; ++row) {
        const Sprite cloud = Sprite::Named(Clouds[row % Clouds.size()]);
        const Rect place = Kit::FromBottom(row % 2 == 0 ? -400 : 300,
                                           RowSize.y * static_cast<float>(row) + 40, cloud.Size());
        Kit::Picture(sky, cloud, place).color.a = 0.6F;
    }
    return sky;
}

// The rows stand on the window's bottom edge and the stack hugs its content, so the list grows
// upwards as rows are added. The size given here, that of a single row, is just a start.
SceneObject& AddScrollingRows(SceneObject& window) {
    SceneObject& rows = Kit::Group(window, "Rows", Rect::At({}, RowSize, Anchor::Bottom, Anchor::Bottom));
    auto& stack = rows.Add<StackLayout>(StackLayout::Axis::Column);
    stack.padding = RowsPadding;
    stack.hugsContent = true;

    // The scroll view and its helper sit on the window, which stays still, and both must point at
    // the same rows.
    auto& scroll = window.Add<ScrollView>();
    scroll.content = rows;
    auto& helper = window.Add<UI::ScrollHelper>();
    helper.ScrollRect = scroll;
    helper.TreeParent = rows;
    // Aiming this high keeps the next talent in view all the way up.
    helper.ItemsInPage = 1;
    return rows;
}

}  // namespace

void BuildTalentTree(Stage& stage, SceneObject& area) {
    SceneObject& window = AddWindow(area);
    SceneObject& daylight = AddDaylight(window, stage.balance.talents.rows);
    // Made after the daylight and before the rows, so that the lines are drawn over the sky but
    // behind the nodes they join.
    SceneObject& lines = Kit::Group(window, "Lines");
    SceneObject& rows = AddScrollingRows(window);

    // The managers live outside the area and reach its contents through the references set below,
    // so the window, lines and rows must exist first.
    SceneObject& tree = stage.managers.AddChild("Talent tree");
    auto& manager = tree.Add<BranchesManager>();
    manager.TreeParent = rows;
    manager.LinesParent = lines;
    manager.NodeConnectorTemplate = {"Line", BuildLine};
    AddGenerator(tree, rows, stage.balance.talents);
    AddRules(tree, stage);

    tree.Add<UI::NodePopupManager>().Panel = {window};
    // This is what gives the daylight its height, which AddDaylight leaves at zero.
    auto& fill = tree.Add<UI::BgFill>();
    fill.Fill = daylight;
    fill.Target = rows;
    auto& fixer = tree.Add<UI::LinePositionFixer>();
    fixer.Canvas = area;
    fixer.LinesParent = lines;
}

#include "content/grid/grid_buttons.h"

#include "content/kit/cover.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "core/data/silver_coin_data.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "grid/grid_panel_ui.h"
#include "grid/table_controller.h"
#include "platform/input/input.h"
#include "platform/timing/tween.h"

#include <fmt/core.h>

namespace {

constexpr float RowHeight = 2214;
const Vec2 RerollSize{290, 150};
constexpr float DoubleTapSeconds = 0.35F;

/// Each press that lands on the guard holds it up a while longer.
class TapSwallower : public Behaviour, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& /*event*/) override { HoldUp(); }

    void HoldUp() {
        SceneObject& guard = Object();
        guard.SetActive(true);
        Tween::KillAllOf(guard);
        Tween::After(guard, DoubleTapSeconds, [&guard] { guard.SetActive(false); });
    }
};

/// For a moment after a click, swallows further taps on the same spot: they would pay again, or hit
/// the button that the first tap has uncovered. A thumb drumming on the spot is swallowed until it
/// rests, however many taps it makes.
void GuardAgainstDoubleTaps(SceneObject& screen, std::initializer_list<Button*> buttons) {
    SceneObject& guard = Kit::HiddenGroup(screen, "DoubleTapGuard", Rect::At({0, 0}, {100, 100}));
    auto& catcher = guard.Add<Image>();
    catcher.color.a = 0;
    catcher.catchesPointer = true;
    auto& swallower = guard.Add<TapSwallower>();
    for (Button* button : buttons) {
        button->Clicked.Add(&guard, [&guard, &swallower] {
            guard.SetPosition(Input::PointerPosition());
            swallower.HoldUp();
        });
    }
}

Button& AddPaidReroll(SceneObject& row, GridPanelUI& panel, TableController& table) {
    Button& button = Kit::PushButton(
        row, "PaidReroll", Kit::FromTop(-65, RowHeight, RerollSize),
        {Kit::Face::Green, fmt::format("<sprite=0>{}", SilverCoinData::RerollPrice), "icon_reroll", 58},
        [&table] { table.RerollWithCost(); });
    SceneObject& object = button.Object();
    object.FindAll<Text>().front()->icons = {Sprite::Named("coin_silver")};
    panel._rerollFader = Kit::Cover(object);
    panel._rerollBtnAnimator = object.Add<Animator>()
                                   .AddState("Unavailable", {})
                                   .AddState("Available", Kit::Wiggle(object.Child(0)))
                                   .EnterWhen("Available", true, "Available")
                                   .EnterWhen("Available", false, "Unavailable");
    return button;
}

/// The expanded view has just one way on: a tray covers the row, with the complete button on it.
Button& AddComplete(SceneObject& screen, GridPanelUI& panel) {
    const Vec2 traySize{Kit::Column.x + 2 * Kit::Bleed.x, 276 + Kit::Bleed.y};
    Image& tray = Kit::Panel(screen, "ui_tray", Rect::At({0, 276}, traySize, Anchor::Bottom, Anchor::Top));
    tray.catchesPointer = true;
    panel._battleFader = tray.Object();
    panel._battleFader->SetActive(false);

    Button& button =
        Kit::PushButton(screen, "CompleteGrid", Kit::FromTop(0, RowHeight + 10, {460, 140}),
                        {Kit::Face::Yellow, "DONE", "icon_check", 72}, [&panel] { panel.Minimize(); });
    Kit::Animate(button.Object(), Kit::Pulse(button.Object(), 1.04F));
    panel._completeBTN = button.Object();
    panel._completeBTN->SetActive(false);
    return button;
}

/// The obtain-grid and rewarded-reroll buttons only click, so the player is not shown them.
Button& AddIdleButtons(SceneObject& screen, GridPanelUI& panel, TableController& table) {
    SceneObject& hidden = Kit::HiddenGroup(screen, "IdleButtons");
    SceneObject& obtain = Kit::PushButton(hidden, "ObtainGrid", Kit::FromTop(-371, RowHeight, RerollSize),
                                          {Kit::Face::Plum, "CELLS", "icon_ad"}, TableController::ObtainCrid)
                              .Object();
    table._obtainGrid = panel._obtainGrid = obtain;
    table._obtainGridText = obtain.FindAll<Text>().front();
    panel._rewardedFader = Kit::Cover(obtain);

    Button& reroll = Kit::PushButton(hidden, "RewardedReroll", Kit::FromTop(-65, RowHeight, RerollSize),
                                     {Kit::Face::Plum, "REROLL", "icon_ad"}, TableController::RerollRewarded);
    table._rerollRewardedLoading = Kit::HiddenGroup(reroll.Object(), "Loading");
    panel._rewarderRerollFader = Kit::Cover(reroll.Object());
    return reroll;
}

}  // namespace

Button& AddBattleButton(SceneObject& parent, std::string name, Instances& hub) {
    return Kit::PushButton(parent, std::move(name), Kit::FromTop(306, RowHeight, {420, 164}),
                           {.text = "BATTLE", .textSize = 80}, [&hub] { hub._LevelManager->StartWave(); });
}

GridButtons BuildGridButtons(SceneObject& screen, Instances& hub) {
    GridPanelUI& panel = *hub._GridPanelUI;
    TableController& table = *hub._TableController;
    SceneObject& row = Kit::Group(screen, "GridButtons");
    const GridButtons buttons{
        .row = row,
        .freeReroll =
            Kit::PushButton(row, "FreeReroll", Kit::FromTop(-371, RowHeight, RerollSize),
                            {Kit::Face::Blue, "FREE", "icon_reroll", 52}, [&table] { table.FreeReroll(); }),
        .paidReroll = AddPaidReroll(row, panel, table),
        .battle = AddBattleButton(row, "StartWave", hub),
        .complete = AddComplete(screen, panel),
        .rewardedReroll = AddIdleButtons(screen, panel, table)};
    panel._freeRerollBTN = buttons.freeReroll.Object();
    GuardAgainstDoubleTaps(screen, {&buttons.paidReroll, &buttons.complete});
    return buttons;
}

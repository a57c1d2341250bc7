#include "content/grid/grid_buttons.h"

#include "content/kit/cover.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "core/data/silver_coin_data.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "grid/grid_panel_ui.h"
#include "grid/table_controller.h"
#include "platform/timing/clock.h"
#include "platform/timing/tween.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr float RowHeight = 2214;
const Vec2 RerollSize{290, 150};
constexpr float DoubleTapSeconds = 0.35F;
constexpr float LongestPauseSeconds = 1.0F;

/// For a moment after a click, a quick second tap would pay again or hit a button that the first tap has
/// uncovered, wherever the thumb drifts to. So the pause shields those buttons whole, and each press on a
/// shield holds it up a while longer: a drumming thumb is swallowed. Yet a player who sees nothing happen
/// taps again, about three times a second, so a second after the click the pause ends however often it was
/// held up, and their next tap is answered.
class TapPause : public Behaviour {
public:
    void Shield(SceneObject& button);

    void Raise() {
        _endsBy = Clock::RealNow() + LongestPauseSeconds;
        HoldUp();
    }

    void HoldUp() {
        for (const Ref<SceneObject>& shield : _shields) shield->SetActive(true);
        Tween::KillAllOf(Object());
        const auto left = static_cast<float>(_endsBy - Clock::RealNow());
        Tween::After(Object(), std::clamp(left, 0.0F, DoubleTapSeconds), [this] {
            for (const Ref<SceneObject>& shield : _shields) shield->SetActive(false);
        });
    }

private:
    std::vector<Ref<SceneObject>> _shields;
    double _endsBy = 0;
};

class TapShield : public Behaviour, public PressHandler {
public:
    Ref<TapPause> pause;

    void OnPointerDown(const PointerEvent& /*event*/) override { pause->HoldUp(); }
};

// Laid over the button, just above it among its siblings, so that the button is covered while it is up.
void TapPause::Shield(SceneObject& button) {
    SceneObject& shield = Kit::HiddenGroup(*button.Parent(), button.name + " shield", button.GetRect());
    shield.SetSiblingIndex(button.SiblingIndex() + 1);
    auto& catcher = shield.Add<Image>();
    catcher.color.a = 0;
    catcher.catchesPointer = true;
    shield.Add<TapShield>().pause = *this;
    _shields.emplace_back(shield);
}

/// The buttons that a drifting second tap on `clicked` must not reach.
void GuardAgainstDoubleTaps(SceneObject& screen, Button& clicked, std::initializer_list<Button*> shielded) {
    auto& pause = Kit::Group(screen, clicked.Object().name + " guard").Add<TapPause>();
    for (Button* button : shielded) pause.Shield(button->Object());
    clicked.Clicked.Add(&pause, [&pause] { pause.Raise(); });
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
    // A second reroll would pay again, and DONE uncovers the whole row.
    GuardAgainstDoubleTaps(screen, buttons.paidReroll, {&buttons.paidReroll});
    GuardAgainstDoubleTaps(screen, buttons.complete,
                           {&buttons.freeReroll, &buttons.paidReroll, &buttons.battle});
    return buttons;
}

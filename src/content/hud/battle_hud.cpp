/*
 * Builds the parts of the battle screen and hands each to the object that drives it: the panel
 * gets the title, the experience fill and the offers, the hub gets the two icon strips, and the
 * game manager gets the boost timer. Inside the tray, two small behaviours follow a strip's
 * children as they come and go: one fits the icons to the width, the other writes a hint while
 * there are none.
 */
#include "content/hud/battle_hud.h"

#include "content/hud/offer_dialogs.h"
#include "content/kit/heading.h"
#include "content/kit/motion.h"
#include "content/kit/shine.h"
#include "content/kit/widgets.h"
#include "content/stage.h"
#include "core/game_manager.h"
#include "core/instances.h"
#include "platform/ui/layouts.h"
#include "screens/adaptation/text_with_underlay.h"
#include "screens/dialogs/are_you_sure.h"
#include "screens/hud/cooldown_containers.h"
#include "screens/hud/game_play_panel_ui.h"

#include <limits>

using namespace Kit;

namespace {

constexpr float TrayTop = 2030;
constexpr float ItemRow = 2102;
/// The row ends just above the banner.
constexpr float UltimateRow = 2218;
constexpr float RowWidth = 1024;
/// The offers stand by the roadside, which leaves the tray's whole width to the ultimates.
constexpr float OfferY = 1340;
constexpr float OfferX = 450;
const Vec2 OfferSize{130, 136};

/// Says what a strip is for while it holds nothing.
class EmptyStripHint : public Text {
public:
    Ref<SceneObject> strip;

    using Text::Text;

    // Asked at each draw, so the hint returns when the last icon leaves.
    void Draw(Painter& painter) const override {
        if (strip->ChildCount() == 0) Text::Draw(painter);
    }
};

/// Scales a strip's single row of icons to the room in the tray, whatever cells its container chose.
class RowFit : public Behaviour {
public:
    explicit RowFit(float iconSize) : _iconSize(iconSize) {}

protected:
    // Icons and cell sizes may change at any time, so the fit is taken anew each frame. The
    // smaller scale wins: ten cells of 136 with gaps of 14 are 1486 long, so an icon size of 136
    // allows 1 but the width allows only 0.69.
    void OnAfterFrame() override {
        const auto& layout = Object().Get<GridLayout>();
        // An empty strip counts as one icon; with none the length would be zero or less.
        const auto icons = static_cast<float>(std::max(1, Object().ChildCount()));
        const float length = icons * (layout.cellSize.x + layout.spacing.x) - layout.spacing.x;
        Object().SetScale(std::min(_iconSize / layout.cellSize.y, RowWidth / length));
    }

private:
    float _iconSize;
};

TextWithUnderlay& AddWaveTitle(SceneObject& root) {
    auto& title = Heading(root, "WaveTitle", FromTop(-55, 125, {560, 110}), 80);
    PopInAfter(title.Object(), 0.1F);
    return title;
}

SceneObject& AddStrip(SceneObject& root, std::string name, float y, float iconSize) {
    SceneObject& strip = Group(root, std::move(name), FromTop(0, y, {RowWidth, iconSize}));
    // With no real limit on the columns the icons stay in one row, which is what RowFit measures.
    strip.Add<GridLayout>().columns = std::numeric_limits<int>::max();
    strip.Add<RowFit>(iconSize);
    return strip;
}

void AddTray(SceneObject& root, Instances& hub) {
    // The tray runs past the column by the bleed at both sides and at the bottom. Adding half its
    // height below puts its top edge, not its centre, at TrayTop.
    const Vec2 size{Column.x + 2 * Bleed.x, Column.y - TrayTop + Bleed.y};
    Panel(root, "ui_tray", FromTop(0, TrayTop + size.y / 2, size));

    hub._itemCDPanel = AddStrip(root, "ItemCooldowns", ItemRow, 70);
    auto& items = hub._itemCDPanel->Add<ItemCoolDownContainerUI>();
    // These measures are larger than the strip itself, and RowFit brings the outcome down: cells
    // 136 high would get 70 / 136 = 0.51.
    items.width = 2120;
    items.height = 136;
    items.maxRows = 1;

    SceneObject& well = Panel(root, "ui_slot", FromTop(0, UltimateRow, {RowWidth + 24, 154})).Object();
    hub._CoolDownPanel = AddStrip(root, "Ultimates", UltimateRow, 136);
    hub._CoolDownPanel->Add<CatsUltCooldownContainerUI>();
    // The hint hangs on the well and not on the strip, so RowFit does not scale it and it is not
    // counted as an icon.
    auto& hint =
        well.Add<EmptyStripHint>("Level 4 fighters charge<br>their ultimates here", TextStyle{.size = 36});
    hint.color = Color::Hex(0xA996DC);
    hint.strip = hub._CoolDownPanel;
}

Image& AddAdMark(SceneObject& button) {
    return Picture(button, "icon_ad", Rect::At({-16, -6}, {56, 56}, Anchor::TopRight));
}

void AddSpeedBoost(GamePlayPanelUI& panel, GameManager& game, AreYouSure2X& dialog) {
    SceneObject& holder = Group(*panel._mainPanel, "SpeedHolder", FromTop(-OfferX, OfferY, OfferSize));
    Button& button = PushButton(holder, "SpeedBoost", Rect::At({0, 0}, OfferSize),
                                {.face = Face::Blue, .icon = "icon_speed"}, [&dialog] { dialog.Open(); });
    // The panel and the game manager both hold this holder, so hiding it from either side takes
    // the button and the timer together.
    panel._2xPivot = holder;
    panel._2xSpeedIMG = AddAdMark(button.Object());

    SceneObject& timer = HiddenGroup(holder, "BoostTimer", FromBottom(0, 16, {128, 46}));
    Panel(timer, "ui_bar", Rect::Stretched(), Palette::Well);
    game._timerFor2xText = Label(timer, "", Rect::Stretched({6, 0}), 34, Palette::PaleGold);
    game._speedObj = holder;
}

Sprite HealFace(const std::string& share) {
    return Sprite::Stack(
        "heal_" + share, OfferSize,
        {{.sprite = Sprite::Named("ui_button_green"), .size = OfferSize},
         {.sprite = Sprite::Named("icon_heal"), .offset = {0, -20}, .scale = Vec2{0.66F}},
         {.sprite = Sprite::Named("ui_heal_" + share), .offset = {0, 34}, .scale = Vec2{0.8F}}});
}

void AddHeal(GamePlayPanelUI& panel) {
    // Both faces are prepared for the one button, which starts out with the 50.
    panel._heal50 = HealFace("50");
    panel._heal70 = HealFace("70");
    SceneObject& button = HiddenGroup(*panel._mainPanel, "Heal", FromTop(OfferX, OfferY, OfferSize));
    panel._heal50IMG = button.Add<Image>(panel._heal50);
    MakeButton(*panel._heal50IMG, [&panel] { panel.UseHeal(); });
    AddAdMark(button);
    Animate(button, Pulse(button));
}

/// Stays hidden for as long as the offer grants nothing.
void AddAutoUltimate(SceneObject& root, AreYouSureAutoUltimate& dialog) {
    Button& button = PushButton(root, "AutoUltimate", FromTop(OfferX, 380, OfferSize),
                                {.icon = "icon_ultimate"}, [&dialog] { dialog.Open(); });
    button.Object().SetActive(false);
    dialog._autoUltimate = button.Object();
}

}  // namespace

// The card offer calls this too, for a second bar in the same rectangle.
Image& AddExperienceBar(SceneObject& layer) {
    return Bar(layer, "Experience", FromTop(0, 220, {690, 48}), Palette::Experience, "icon_star");
}

void BuildBattleHud(Stage& stage, const OfferDialogs& dialogs) {
    auto& panel = Group(stage.hud, "GamePlayPanel").Add<GamePlayPanelUI>();
    // The panel sits on the parent, so hiding this root leaves the panel's own object active.
    // `_mainPanel` must be set before the speed and heal helpers, which attach to it.
    SceneObject& root = HiddenGroup(panel.Object(), "BattleHud");
    panel._mainPanel = root;
    panel._levelText = AddWaveTitle(root);
    panel._xpFillBar = AddExperienceBar(root);
    panel._xpFillBar->fill = 0;
    // Gold is not spent in battle, so this one is never shown.
    panel._moneyText = Label(HiddenGroup(root, "Money"), "", FromTop(390, 310, {250, 70}), 52);

    AddTray(root, stage.hub);
    AddSpeedBoost(panel, *stage.hub._GameManager, dialogs.speedBoost);
    AddHeal(panel);
    AddAutoUltimate(root, dialogs.autoUltimate);
    // The base's bars lie over the tray's edge, and come and go with the rest of the HUD.
    stage.baseBars->SetParent(&root);
}

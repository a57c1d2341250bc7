/*
 * Builds the dialogs that trade something for an advertisement, and two plain notices, all in the
 * stage's dialog layer. Each builder adds a behaviour to a group of its own, has the window drawn
 * beneath it, and stores the window's root in the behaviour's _mainPanel. The button actions
 * capture the behaviour or the game manager by reference, so both must outlive the buttons. The
 * hub's _GameManager has to be set before the build starts.
 */
#include "content/hud/offer_dialogs.h"

#include "content/cats/cat_looks.h"
#include "content/kit/motion.h"
#include "content/kit/shine.h"
#include "content/stage.h"
#include "core/game_manager.h"
#include "core/instances.h"
#include "screens/dialogs/are_you_sure.h"
#include "screens/dialogs/status_panels.h"
#include "screens/dialogs/to_get_panel_ui.h"

#include <algorithm>

using namespace Kit;

namespace {

// Watching goes straight to the game manager here, while refusing only closes the panel. The speed
// and the duration in the text are literals, so a change to the boost has to be repeated in it.
AreYouSure2X& AddSpeedBoostDialog(Stage& stage) {
    auto& panel = Group(stage.dialogs, "AreYouSure2X").Add<AreYouSure2X>();
    GameManager& game = *stage.hub._GameManager;
    const OfferSheet sheet =
        AddOfferSheet(panel.Object(), {.name = "SpeedBoostDialog",
                                       .title = "SPEED UP",
                                       .text = "This battle runs 1.7 times as fast for 3 minutes.",
                                       .onWatch = [&game] { game.SpeedUp(); },
                                       .onRefuse = [&panel] { panel.Close(); }});
    panel._mainPanel = sheet.root;
    Picture(sheet.showcase, "icon_speed", Rect::Stretched());
    return panel;
}

AreYouSureAutoUltimate& AddAutoUltimateDialog(Stage& stage) {
    auto& panel = Group(stage.dialogs, "AreYouSureAutoUltimate").Add<AreYouSureAutoUltimate>();
    const OfferSheet sheet =
        AddOfferSheet(panel.Object(), {.name = "AutoUltimateDialog",
                                       .title = "AUTO FIRE",
                                       .text = "Your cats fire their ultimates by themselves.",
                                       .onWatch = [&panel] { panel.WatchVideo(); },
                                       .onRefuse = [&panel] { panel.Close(); }});
    panel._mainPanel = sheet.root;
    Picture(sheet.showcase, "icon_ultimate", Rect::Stretched());
    return panel;
}

ToGetPanelUI& AddToGetPanel(Stage& stage) {
    auto& panel = Group(stage.dialogs, "ToGetPanel").Add<ToGetPanelUI>();
    const OfferSheet sheet =
        AddOfferSheet(panel.Object(), {.name = "ToGetDialog",
                                       .title = "LOCKED",
                                       .text = "This item is locked behind an advertisement.",
                                       .onWatch = [&panel] { panel.GetRewarded(); },
                                       .onRefuse = [&panel] { panel.Close(); }});
    panel._mainPanel = sheet.root;
    // Pairs each kind except None with a picture of its own. All of them fill the same showcase
    // and would overlap if several were visible at once. Cats appear at their highest level; the
    // other kinds share the grid piece.
    for (const ItemType kind : MembersOf<ItemType>()) {
        if (kind == ItemType::None) continue;
        const bool isCat = std::ranges::count(CatKinds(), kind) != 0;
        const Sprite picture = isCat ? CatFigure(kind, MaxCatLevel) : Sprite::Named("ui_grid_piece");
        panel._listOfVisuals.push_back({kind, Picture(sheet.showcase, picture, Rect::Stretched()).Object()});
    }
    return panel;
}

// The name serves twice: "DataLoading" names the dialog and, with "Panel" added, the group that
// holds the behaviour. The dialog gets no buttons and no close action, so the player can't dismiss
// it from here.
template <class Status>
void AddStatusPanel(Stage& stage, const std::string& name, std::string title, std::string_view icon,
                    std::string text) {
    auto& panel = Group(stage.dialogs, name + "Panel").Add<Status>();
    const DialogParts dialog = Dialog(panel.Object(), name, {820, 560}, std::move(title));
    panel._mainPanel = dialog.root;
    Picture(dialog.sheet, icon, FromTop(0, 220, {160, 160}));
    Prose(dialog.sheet, std::move(text), FromTop(0, 400, {660, 140}), 44);
}

}  // namespace

// The window spans 120 to 500 from the top (310 plus or minus 190) and the text 520 to 700, so a
// change to one height has to move what lies below it.
OfferSheet AddOfferSheet(SceneObject& parent, Offer offer) {
    const DialogParts dialog = Dialog(parent, std::move(offer.name), {880, 1140}, std::move(offer.title));

    SceneObject& window = Panel(dialog.sheet, "ui_slot", FromTop(0, 310, {720, 380})).Object();
    // The sunburst is 760 high in a window of 380, so the clip area keeps its rays inside the
    // frame.
    SceneObject& light = Group(window, "Light", Rect::Stretched({10, 10}));
    light.Add<ClipArea>();
    Sunburst(light, Rect::At({0, 0}, {760, 760}), Palette::Gold.WithAlpha(0.6F));
    Twinkle(light, Rect::At({0, 0}, {600, 300}), Palette::PaleGold, 5);
    // A sibling of the light rather than its child, so the picture isn't clipped and is drawn over
    // the rays. At the peak of the pulse its 280 units grow to about 302, still less than the
    // window's height.
    SceneObject& showcase = Group(window, "Showcase", Rect::At({0, 0}, {280, 280}));
    Animate(showcase, Pulse(showcase, 1.08F, 1.4F));

    Prose(dialog.sheet, std::move(offer.text), FromTop(0, 610, {720, 180}), 44);
    PushButton(dialog.sheet, "Watch", FromBottom(0, 330, {560, 170}),
               {.face = Face::Green, .text = "WATCH AD", .icon = "icon_ad", .textSize = 60},
               std::move(offer.onWatch));
    PushButton(dialog.sheet, "NoThanks", FromBottom(0, 150, {420, 130}),
               {.face = Face::Plum, .text = "No thanks", .textSize = 46}, std::move(offer.onRefuse));
    return {dialog.root, showcase};
}

// The locked-item panel is handed over through the hub, the two battle offers through the return
// value. Braces evaluate from left to right, so the speed boost is added to the layer before the
// auto ultimate.
OfferDialogs BuildOfferDialogs(Stage& stage) {
    stage.hub._ToGetPanelUI = AddToGetPanel(stage);
    AddStatusPanel<DataLoadingPanel>(stage, "DataLoading", "LOADING", "icon_hourglass",
                                     "Fetching your progress...");
    AddStatusPanel<DataLoadFailedPanel>(stage, "DataLoadFailed", "OH NO", "icon_no_internet",
                                        "Your progress could not be loaded.");
    return {AddSpeedBoostDialog(stage), AddAutoUltimateDialog(stage)};
}

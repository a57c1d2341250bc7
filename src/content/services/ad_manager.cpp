/*
 * Fills the ad manager's root: analytics, the manager with its ids, and two notices for when an ad
 * can't be shown. Both notices share one overlay column, and BuildNotice gives each an Animator,
 * which the manager receives. The manager is created first because the OK buttons call back into
 * it.
 */
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "content/services/looks.h"
#include "services/game_analytics_init.h"
#include "services/google_ad_mob_manager.h"

namespace {

// Over the placeholder banner's 80 and under the full-screen placeholder's 100.
constexpr int NoticeOrder = 90;

// Holds bare pointers, so the strings have to outlive the call that builds the notice; literals
// do.
struct Notice {
    const char* name;
    const char* title;
    const char* icon;
    const char* text;
};

// Returns the holder's Animator. It sits above the dialog, so it keeps running while the clips
// switch the dialog itself off.
Animator& BuildNotice(SceneObject& column, const Notice& notice, const Action& close) {
    SceneObject& holder = Kit::Group(column, notice.name);
    const auto dialog = Kit::Dialog(holder, "Dialog", {880, 760}, notice.title);
    Kit::Picture(dialog.sheet, "ui_circle", Kit::FromTop(0, 230, {230, 230})).color = Palette::LevelPlate[1];
    SceneObject& icon = Kit::Picture(dialog.sheet, notice.icon, Kit::FromTop(0, 230, {170, 170})).Object();
    Kit::Animate(icon, Kit::Wiggle(icon));
    Kit::Prose(dialog.sheet, notice.text, Kit::FromTop(0, 435, {740, 150}), 44);
    Kit::PushButton(dialog.sheet, "OK", Kit::FromBottom(0, 145, {380, 150}), {.text = "OK", .textSize = 68},
                    close);

    // Lets the fade work on the dialog as a whole through a single alpha.
    dialog.root.Add<CanvasGroup>();
    const Clip open{.tracks = {{dialog.root, Property::Active, Curve::Constant(1)}}};
    // The dialog fades over 0.12 seconds. Active is an on-off value, so its curve steps while the
    // alpha ramps.
    const Clip fadeOut{.seconds = 0.12F,
                       .tracks = {{dialog.root, Property::Alpha, Curve::Ramp(1, 0)},
                                  {dialog.root, Property::Active, Curve::Ramp(1, 0, Ease::Step)}}};
    // Hidden has an empty clip and no rule leads back to it: after the first opening a notice
    // moves between Open and Close.
    return holder.Add<Animator>()
        .AddState("Hidden", {})
        .AddState("Open", open)
        .AddState("Close", fadeOut)
        .EnterWhen("Open", true, "Open")
        .EnterWhen("Close", true, "Close");
}

}  // namespace

void BuildAdManager(SceneObject& root) {
    root.Add<GameAnalyticsInit>();

    auto& manager = root.Add<GoogleAdMobManager>();
    manager._appId = "whiskerguard";
    manager._bannerId = "whiskerguard/banner";
    manager._interstitialId = "whiskerguard/interstitial";
    manager._rewardedId = "whiskerguard/rewarded";

    // This turns the root itself into a canvas, so it may be done just once; both notices are
    // built in the one column.
    SceneObject& column = OverlayColumn(root, NoticeOrder);
    manager.adIsNotReadyPanel = BuildNotice(column,
                                            {"AdIsNotReady", "ALMOST READY", "icon_hourglass",
                                             "The next ad is on its way.<br>Try again in a moment!"},
                                            [&manager] { manager.CloseAdIsNotReady(); });
    manager.noINETPanel = BuildNotice(column,
                                      {"NoInternet", "NO INTERNET", "icon_no_internet",
                                       "Ads need a connection.<br>Go online and try again."},
                                      [&manager] { manager.CloseNoINET(); });
}

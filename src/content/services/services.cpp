/*
 * Registers the builders of the ad manager and the placeholders by name, so nothing is built until
 * a template is asked for. It also holds the canvas set-up that these builders share.
 */
#include "content/services/services.h"

#include "content/kit/widgets.h"
#include "content/services/looks.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/placeholder_view.h"

namespace {

// The name serves both as the key and as the template's own name.
void Register(const char* name, Template::Builder builder) {
    Resources::Register(name, {name, std::move(builder)});
}

}  // namespace

SceneObject& OverlayColumn(SceneObject& root, int order) {
    root.SetRect(Rect{});
    // Fits the canvas to the column, so the builders can use the same units as the game's screens.
    root.Add<Canvas>(Canvas::Space::Screen, order).fitTo = Kit::Column;
    return Kit::Group(root, "Column", Rect::At({0, 0}, Kit::Column));
}

void RegisterServiceResources() {
    Register("AdMob", BuildAdManager);
    Register(PlaceholderView::Banner, BuildPlaceholderBanner);
    Register(PlaceholderView::Interstitial, BuildPlaceholderInterstitial);
    Register(PlaceholderView::Rewarded, BuildPlaceholderRewarded);
}

#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "content/services/looks.h"
#include "platform/sdk/placeholder_view.h"

namespace {

// The banner stays under the ad manager's notices at 90, while the cards at 100 cover them.
constexpr int BannerOrder = 80;
constexpr int CardOrder = 100;
// The tab bar has a constant of the same name and value for its lift. Change both together, or the
// bar and the banner will overlap or part.
constexpr float BannerHeight = 100;
constexpr Color Night = Color::Hex(0x2A1E44);
constexpr Color Muted = Color::Hex(0xA996DC);

// The button keeps a reference to the view, so both have to belong to the same root.
void ReportTaps(Image& image, PlaceholderView& view) {
    Kit::MakeButton(image, [&view] { view.Tapped.Raise(); }).pressedScale = 1;
}

void BuildCard(SceneObject& root, float seconds, const char* promise, const char* barIcon) {
    auto& view = root.Add<PlaceholderView>();
    view.seconds = seconds;

    SceneObject& column = OverlayColumn(root, CardOrder);
    // The dimmer goes in first, so that everything else is drawn over it.
    Kit::Dimmer(column, Palette::Tray);
    // Rays and biscuits share the centre at 1000, so the rays turn around the picture.
    Image& rays = Kit::Picture(column, "fx_rays", Kit::FromTop(0, 1000, {1500, 1500}));
    rays.color = Palette::PaleGold.WithAlpha(0.3F);
    Kit::Animate(rays.Object(), Kit::Spin(rays.Object(), 24));

    Kit::Ribbon(column, "PLACEHOLDER AD", Kit::FromTop(0, 430, {960, 170}), "ui_ribbon_blue");
    Image& biscuits = Kit::Picture(column, "ad_biscuits", Kit::FromTop(0, 1000, {760, 760}));
    Kit::Animate(biscuits.Object(), Kit::Bob(biscuits.Object(), 18, 1.6F));
    // Of the whole card, just the biscuits count as a tap on the advertisement.
    ReportTaps(biscuits, view);
    Kit::Label(column, "Fishy Biscuits", Kit::FromTop(0, 1480, {960, 130}), 100, Palette::Gold);
    Kit::Label(column, "Nine lives. One snack. Not for sale.", Kit::FromTop(0, 1595, {960, 70}), 46);

    view.progress = Kit::Bar(column, "Progress", Kit::FromTop(20, 1880, {760, 64}), Palette::Health, barIcon);
    // The bar starts empty; the view holds it and also knows the seconds.
    view.progress->fill = 0;
    Kit::Label(column, promise, Kit::FromTop(0, 1990, {960, 70}), 44, Palette::PaleGold);

    Kit::PushButton(column, "CloseAd", Kit::FromTop(450, 125, {120, 120}),
                    {.face = Kit::Face::Plum, .icon = "icon_close"}, [&view] { view.Dismissed.Raise(); });
}

}  // namespace

void BuildPlaceholderBanner(SceneObject& root) {
    auto& view = root.Add<PlaceholderView>();
    SceneObject& column = OverlayColumn(root, BannerOrder);
    // A centre of 50 and a height of 100 set the strip right on the column's lower edge.
    SceneObject& strip =
        Kit::Group(column, "Strip", Kit::FromBottom(0, BannerHeight / 2, {Kit::Column.x, BannerHeight}));

    const auto band = [&strip](const char* name, float height, Color color) -> Image& {
        const Vec2 size{Kit::Column.x + 2 * Kit::Bleed.x, height};
        // Anchored and pivoted at the top, so a greater height grows downwards. The back band uses
        // this to fill the bleed below the column.
        auto& image = strip.AddChild(name, Rect::At({0, 0}, size, Anchor::Top, Anchor::Top)).Add<Image>();
        image.color = color;
        return image;
    };
    // The back goes first, or it would cover the edge line.
    ReportTaps(band("Back", BannerHeight + Kit::Bleed.y, Night), view);
    band("Edge", 6, Palette::Ink);

    // Below the 6-unit edge 94 units remain, and their middle is 6 + 47 = 53.
    Kit::Picture(strip, "ad_biscuits", Kit::FromTop(-330, 53, {80, 80}));
    Kit::Prose(strip, "Fishy Biscuits  -  placeholder ad", Kit::FromTop(45, 53, {660, 60}), 34).color = Muted;
}

void BuildPlaceholderInterstitial(SceneObject& root) {
    BuildCard(root, 2, "Back to the game in a moment", "icon_clock");
}

void BuildPlaceholderRewarded(SceneObject& root) {
    BuildCard(root, 3, "Watch to the end for your reward", "icon_gift");
}

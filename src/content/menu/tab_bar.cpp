/*
 * Builds the bottom bar with its five tabs and connects it to a BottomPanel. AddTab makes the
 * button, icon and hidden highlight of a tab; AddTabBar then gives the panel the highlights, locks
 * and alert dots to switch. A tap goes straight to one of the panel's open methods. Two empty
 * groups mark where the bar rests with and without a banner.
 */
#include "content/menu/tab_bar.h"

#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "screens/menu/bottom_panel.h"

namespace {

// Five tabs side by side take 5 x 216 = 1080 units.
const Vec2 TabSize{216, 210};
constexpr float BannerHeight = 100;

struct Tab {
    Image& image;
    SceneObject& icon;
    SceneObject& highlight;
};

/// Covers the whole tab with a taller one.
SceneObject& AddHighlight(SceneObject& tab, const std::string& title, std::string_view icon) {
    // Standing on the tab's lower edge and 240 high, it rises 30 above the tab's 210.
    SceneObject& highlight =
        Kit::Panel(tab, "ui_tab_selected", Kit::FromBottom(0, 120, {TabSize.x, 240})).Object();
    // The highlight has its own, larger icon, since it hides the tab's.
    SceneObject& picture = Kit::Picture(highlight, icon, Kit::FromTop(0, 88, {148, 148})).Object();
    Kit::Animate(picture, Kit::PopIn(picture));
    Kit::Label(highlight, title, Kit::FromBottom(0, 44, {196, 60}), 44);
    highlight.SetActive(false);
    return highlight;
}

/// `place` counts from the middle tab.
Tab AddTab(SceneObject& bar, float place, const std::string& title, std::string_view icon, Action onClick) {
    // The first tab has place -2 and so lies at x -432; the middle one is at 0.
    Image& image = Kit::Panel(bar, "ui_tab", Rect::At({place * TabSize.x, 0}, TabSize));
    SceneObject& tab = image.Object();
    tab.name = title + " tab";
    // A scale of 1 keeps the tab from shrinking when pressed, which would open gaps in the bar.
    Kit::MakeButton(image, std::move(onClick)).pressedScale = 1;
    Kit::Label(tab, title, Kit::FromBottom(0, 38, {196, 50}), 34);
    // Must stay the second child, after the label: TabBarParts promises the aim point at child 1.
    Kit::Group(tab, "Aim");
    SceneObject& picture = Kit::Picture(tab, icon, Kit::FromTop(0, 84, {120, 120})).Object();
    // The highlight comes last in order to cover the label and the icon.
    return {image, picture, AddHighlight(tab, title, icon)};
}

SceneObject& AddLock(const Tab& tab) {
    // Both are children of the tab, so the icon's rectangle can be reused and the lock sits
    // exactly in its place.
    SceneObject& lock = Kit::Picture(tab.image.Object(), "icon_lock", tab.icon.GetRect()).Object();
    lock.SetActive(false);
    return lock;
}

SceneObject& AddAlert(const Tab& tab) {
    SceneObject& dot = Kit::AlertDot(tab.image.Object(), Kit::FromTop(68, 24, {60, 60}));
    dot.SetActive(false);
    return dot;
}

// `lift` is the height of the bar's lower edge: with 100 the centre is at 205 and the bar stands
// on the banner.
Rect BarRect(float lift) { return Kit::FromBottom(0, lift + TabSize.y / 2, {Kit::Column.x, TabSize.y}); }

}  // namespace

TabBarParts AddTabBar(SceneObject& layer) {
    SceneObject& holder = Kit::Group(layer, "Tab bar");
    SceneObject& root = Kit::Group(holder, "Root");
    SceneObject& bar = Kit::Group(root, "Bar", BarRect(0));
    auto& panel = holder.Add<BottomPanel>();
    panel._mainPanel = root;
    panel.bottomBar = bar;
    // Only the places of these two groups matter; they draw nothing.
    panel.bottomBarUp = Kit::Group(root, "Above the banner", BarRect(BannerHeight));
    panel.bottomBarDown = Kit::Group(root, "At the bottom", BarRect(0));

    // The tray starts 70 below the bar's top and ends 170 plus the bleed below its bottom. Even
    // when the bar is lifted by 100, it still reaches past the column's lower edge.
    const Vec2 tray{Kit::Column.x + 2 * Kit::Bleed.x, Kit::Bleed.y + BannerHeight + TabSize.y};
    // Added before the tabs, so that it lies behind them.
    Kit::Panel(bar, "ui_tray", Kit::FromTop(0, 70 + tray.y / 2, tray));

    const Tab shop = AddTab(bar, -2, "Shop", "icon_shop", [&panel] { panel.OpenShopPanel(); });
    const Tab cats = AddTab(bar, -1, "Cats", "icon_cats", [&panel] { panel.OpenCatsPanel(); });
    const Tab battle = AddTab(bar, 0, "Battle", "icon_damage", [&panel] { panel.OpenMainMenuPanel(); });
    const Tab talents = AddTab(bar, 1, "Talents", "icon_talents", [&panel] { panel.OpenTalentPanel(); });
    const Tab collection =
        AddTab(bar, 2, "Collection", "icon_collection", [&panel] { panel.OpenCollectionPanel(); });

    panel._shopSelectBG = shop.highlight;
    panel._catsSelectedBG = cats.highlight;
    panel._battleSelectedBG = battle.highlight;
    panel._talentTreeSelectBG = talents.highlight;
    panel._collectionSelectBG = collection.highlight;
    panel._talentTreeIcon = talents.icon;
    panel._collectionIcon = collection.icon;
    panel._lockTalentTreeIcon = AddLock(talents);
    panel._lockCollectionIcon = AddLock(collection);
    panel._catsAlertIcon = AddAlert(cats);
    panel._collectionAlertIcon = AddAlert(collection);
    // All five fields have the same type, so only the order keeps each tab under its right name.
    return {shop.image, cats.image, battle.image, talents.image, collection.image};
}

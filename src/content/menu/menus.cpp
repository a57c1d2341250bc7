/*
 * Assembles the tab screens, the tab bar, the cat page and the item dialog on the bands of the
 * stage. BuildMenus hands the upgrade balance to the roster panel and the panel to the hub, then
 * returns references to the objects that callers still have to wire up. The talent tree's room is
 * a special case: it stands beside its screen's root, and SeenWith ties its looks to that root.
 */
#include "content/menu/menus.h"

#include "content/kit/motion.h"
#include "content/menu/cat_page.h"
#include "content/menu/cats_roster.h"
#include "content/menu/chapter_menu.h"
#include "content/menu/collection.h"
#include "content/menu/item_info.h"
#include "content/menu/tab_screen.h"
#include "content/stage.h"
#include "core/instances.h"
#include "screens/cats/cats_panel_ui.h"

namespace {

/// Hides its tree from the eye and the pointer while `leader` is hidden, yet leaves it running.
class SeenWith : public DrawModifier {
public:
    // Has to be set right after the modifier is added, as Modify follows it without a check.
    Ref<SceneObject> leader;

    // While the leader is shown the state passes through untouched, so whatever alpha it came with
    // is kept.
    void Modify(DrawState& state) const override {
        if (leader->IsShown()) return;
        state.alpha = 0;
        state.catchesPointer = false;
    }
};

SceneObject& AddTalentFrame(SceneObject& layer) {
    SceneObject& root = *AddTabScreen<TalentTreePanelUI>(layer, "Talents")._mainPanel;
    DressTabScreen(root, "TALENTS");
    // The area hangs on the root's parent. Below the root it would be switched off with the closed
    // tab, and the tree's bonuses would stop with it.
    SceneObject& area = Kit::Group(*root.Parent(), "Tree area", TabContentRect());
    area.Add<SeenWith>().leader = root;
    return area;
}

void AddShop(SceneObject& layer) {
    SceneObject& root = *AddTabScreen<ShopPanelUI>(layer, "Shop")._mainPanel;
    AddMenuBackdrop(root);
    Kit::Ribbon(root, "SHOP", Kit::FromTop(0, 290, {790, 160}));
    SceneObject& stall = Kit::Picture(root, "shop_stall", Kit::FromTop(0, 1480, {900, 860})).Object();
    Kit::Prose(stall, "CLOSED", Kit::FromTop(0, 440, {380, 120}), 76);

    SceneObject& bubble = Kit::Panel(root, "ui_bubble", Kit::FromTop(0, 830, {760, 220})).Object();
    // The tail and the words are children of the bubble, so they bob along with it.
    Kit::Picture(bubble, "ui_bubble_tail", Kit::FromBottom(0, -18, {80, 64}));
    Kit::Prose(bubble, "Shh! The shopkeeper<br>is having a catnap.", Rect::Stretched({40, 30}), 52);
    Kit::Animate(bubble, Kit::Bob(bubble, 14, 2.8F));
}

}  // namespace

MenuParts BuildMenus(Stage& stage, std::span<const Ref<SceneObject>> sceneries) {
    AddChapterMenu(stage.menu, sceneries);
    const RosterParts roster = AddCatsRoster(stage.menu);
    // Both upgrade tables come from the same balance: cards needed here, gold on the next line.
    roster.panel._catsUpgradeCardAmount = stage.balance.upgrades.cards;
    roster.panel._catsUpgradeCardCost = stage.balance.upgrades.gold;
    stage.hub._CatsPanelUI = roster.panel;
    AddCollection(stage.menu);
    AddShop(stage.menu);
    SceneObject& talentTreeArea = AddTalentFrame(stage.menu);

    const TabBarParts tabs = AddTabBar(stage.bottomBar);
    // Over the bar but under the gold counter, which the player needs to see while upgrading.
    Image& upgradeButton = AddCatPage(stage.bottomBar);
    AddItemInfo(stage.dialogs);
    // The order has to follow the fields of MenuParts: axeCard and upgradeButton have the same
    // type, so a swap would still compile.
    return {tabs, roster.axeCard, upgradeButton, talentTreeArea};
}

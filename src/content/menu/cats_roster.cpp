/*
 * Builds the tab with a grid of cat cards, one for each entry in CatLooks and in that order. Each
 * card carries a CatCardUI that is told its type and given the parts it has to update.
 * AddCatsRoster keeps the cards in a map while it builds, so that it can pass particular ones to
 * the panel and to its caller.
 */
#include "content/menu/cats_roster.h"

#include "content/cats/cat_looks.h"
#include "content/kit/motion.h"
#include "content/menu/tab_screen.h"
#include "platform/ui/layouts.h"
#include "screens/cats/cat_card_ui.h"
#include "screens/cats/cats_panel_ui.h"

#include <map>

namespace {

// Used for the cards and for the grid's cells, which have to match. Three columns with two gaps of
// 20 take 1024 of the column's 1080.
const Vec2 CardSize{328, 392};

/// Blue for those who shoot, violet for close quarters, gold for the helpers.
std::string_view CardOf(ItemType type) {
    // A type not listed here gets the shooters' card, so a new close fighter or helper needs its
    // own case.
    switch (type) {
        case ItemType::Axe:
        case ItemType::Spear: return "ui_card_b";
        case ItemType::Lucky:
        case ItemType::Monashka:
        case ItemType::Shield: return "ui_card_a";
        default: return "ui_card_c";
    }
}

Image& AddCard(SceneObject& roster, ItemType type) {
    // The position is left at zero because the grid places its children.
    Image& face = Kit::Panel(roster, CardOf(type), Rect::At({}, CardSize));
    SceneObject& object = face.Object();
    object.name = CatName(type) + " card";
    // No action is given, so a click does nothing until a listener is added to the button. The
    // same goes for the axe card's button that the caller receives.
    Kit::MakeButton(face);
    Kit::Picture(object, CatFigure(type, 1), Kit::FromTop(0, 166, {212, 212}));
    SceneObject& plate = Kit::Panel(object, "ui_slot", Kit::FromTop(0, 42, {212, 64})).Object();
    Kit::Label(plate, CatName(type), Rect::Stretched({16, 4}), 38);

    auto& card = object.Add<CatCardUI>();
    // Tells the card which cat it stands for; the component is the same on all cards.
    card._type = type;
    card._levelText = Kit::Prose(object, "", Kit::FromTop(0, 282, {240, 40}), 32);
    card._fillbar =
        Kit::Bar(object, "Cards", Kit::FromTop(14, 326, {224, 46}), Palette::Health, "icon_cat_card");
    // Hung from the bar, the fill's parent, so the amount is centred on the whole bar.
    card._cardAmountTextU = Kit::Label(*card._fillbar->Object().Parent(), "", Rect::Stretched({30, 0}), 32);

    SceneObject& alert = Kit::Picture(object, "icon_upgrade", Kit::FromTop(112, 122, {84, 84})).Object();
    Kit::Animate(alert, Kit::Bob(alert, 12, 0.8F));
    card._alertIcon = alert;
    return face;
}

}  // namespace

RosterParts AddCatsRoster(SceneObject& layer) {
    auto& panel = AddTabScreen<CatsPanelUI>(layer, "Cats");
    DressTabScreen(*panel._mainPanel, "CATS");

    SceneObject& roster = Kit::Group(*panel._mainPanel, "Roster", TabContentRect());
    auto& layout = roster.Add<GridLayout>();
    layout.cellSize = CardSize;
    layout.spacing = {20, 20};
    layout.columns = 3;
    layout.alignsLastRow = true;

    std::map<ItemType, Image*> cards;
    for (const CatLook& cat : CatLooks()) cards[cat.type] = &AddCard(roster, cat.type);
    // at() throws if CatLooks lacks one of the three cats named here, so removing Zeus, Sniper or
    // Axe from it stops the menu from being built.
    panel._zeus = cards.at(ItemType::Zeus)->Object();
    panel._sniper = cards.at(ItemType::Sniper)->Object();
    return {panel, *cards.at(ItemType::Axe)};
}

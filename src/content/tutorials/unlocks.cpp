/*
 * Assembles three tutorial behaviours and hands them the scene objects they work with. Each gets
 * its own group under the stage's tutorial layer, filled with blockers, a fixed light, captions
 * and one or two openings, to which the tutorial keeps references. The collection and the talents
 * share a template for their common parts, while the upgrade tutorial wires its own. An opening
 * carries its own animation, which sends the icon off to its tab.
 */
#include "content/tutorials/unlocks.h"

#include "content/kit/motion.h"
#include "content/kit/shine.h"
#include "content/kit/widgets.h"
#include "content/menu/menus.h"
#include "content/stage.h"
#include "content/tutorials/captions.h"
#include "content/tutorials/pointers.h"
#include "core/events_manager.h"
#include "platform/render/particles.h"
#include "screens/adaptation/icon_to_place_ui.h"
#include "tutorials/menu/collection_tutorial.h"
#include "tutorials/menu/talent_tree_tutorial.h"
#include "tutorials/menu/upgrade_cats_stage.h"

namespace {

/// Above the hand that reaches down to a tab.
constexpr float OverTheTabs = 1740;
/// How long the icon is admired before it flies.
constexpr float AdmireSeconds = 1.6F;

// The dimmer and the group with icon, ribbon and burst. These are references only, for the caller
// to store in its tutorial; the objects themselves belong to the layer.
struct Opening {
    SceneObject& fadePanel;
    SceneObject& boomPanel;
};

/// A feature's icon in a sunburst, which flies to `tab` by itself.
Opening AddOpening(SceneObject& layer, OpeningType type, std::string title, std::string_view icon,
                   Image& tab) {
    // Added before the panel, so that it lies behind the icon and the ribbon.
    Image& dimmer = Kit::Dimmer(layer);
    // The dimmer is the panel's sibling and not its child, so hiding the panel doesn't hide it. It
    // has to be switched off here and shown on its own.
    dimmer.Object().SetActive(false);
    SceneObject& panel = Kit::HiddenGroup(layer, "Opening");
    SceneObject& flier = Kit::Group(panel, "Icon", Kit::FromTop(0, 1150, {380, 380}));
    // Nested in the flier, so that the pop-in and the flight each act on an object of their own.
    SceneObject& prize = Kit::Group(flier, "Prize");
    Kit::Sunburst(prize, Rect::At({0, 0}, {1100, 1100}), Palette::PaleGold);
    Kit::Picture(prize, icon, Rect::Stretched());
    Kit::StarBurst(flier, Rect::Stretched(), 520);
    Kit::PopInAfter(prize, 0.05F);

    auto& flight = panel.Add<IconToPlaceUI>();
    flight._openingType = type;
    flight._curve = Curve::Ramp(0, 1, Ease::InQuad);
    flight._aimPos = tab.Object();
    flight._icon = flier;
    flight._image = dimmer;
    flight._text = Kit::Ribbon(panel, std::move(title), Kit::FromTop(0, 720, {940, 180}), "ui_ribbon_gold");
    // Kit::Ribbon hands back the text, and the banner's image is looked up on the text's direct
    // parent. This breaks if the ribbon ever nests its text more deeply.
    flight._newFeature = flight._text->Object().Parent()->Get<Image>();
    flight._boomParticleTransform = Kit::StarBurst(panel, Rect{}, 300);
    flight._boomParicle = flight._boomParticleTransform->Get<Particles>();
    // Keeps the burst from going off as soon as the panel appears. The flight holds the reference
    // with which to play it.
    flight._boomParicle->playsWhenShown = false;
    // The lambda may hold the flight by reference because the flight is a component of the same
    // panel that carries the animation.
    Kit::Animate(panel, {.seconds = AdmireSeconds, .events = {{1, [&flight] { flight.ToPos(); }}}});
    // Both fields have the same type, so swapping them would compile: the dimmer comes first.
    return {dimmer.Object(), panel};
}

// Leads from the cats tab to the axe card to its upgrade button. The menu's own objects are wired
// in, so they must exist before this runs.
void AddUpgradeTutorial(SceneObject& layer, const MenuParts& menus) {
    auto& tutorial = layer.Add<UpgradeCatsStage>();
    tutorial._catsBottomBG = menus.tabs.cats;
    // The guided battle's gift pays for just this cat's first upgrade.
    tutorial._upgradeCats = menus.axeCard;
    // Taken from the card's own object, which therefore has to carry a Button already.
    tutorial._catBTN = menus.axeCard.Object().Get<Button>();
    tutorial._upgradeBTN = menus.upgradeButton;
    // This one has no opening and covers everything. The next three leave one target free each:
    // the tab, the card and the upgrade button.
    tutorial._blocker = AddBlocker(layer).Object();
    tutorial._blocker1 = AddBlocker(layer, {menus.tabs.cats.Object()}).Object();
    tutorial._blocker2 = AddBlocker(layer, {menus.axeCard.Object()}).Object();
    tutorial._blocker3 = AddBlocker(layer, {menus.upgradeButton.Object()}).Object();
    tutorial._catUpgradeFocuser = AddFixedLight(layer, menus.tabs.cats);
    tutorial._text =
        AddCaption(layer, "Caption", 1250, "This cat has the cards<br>for an *upgrade*. Tap it!").root;
    tutorial._textToBattle =
        AddCaption(layer, "Goodbye", 2060, "Win more cards in *battle*.<br>Let's get back out there!").root;

    // Two features are announced here, so there are two pairs of panels, and each icon flies to
    // its own tab.
    const Opening shop = AddOpening(layer, OpeningType::Shop, "NEW: SHOP", "icon_shop", menus.tabs.shop);
    tutorial._shopFadePanel = shop.fadePanel;
    tutorial._shopBoomPanel = shop.boomPanel;
    const Opening cats =
        AddOpening(layer, OpeningType::Upgrade, "NEW: UPGRADES", "icon_cats", menus.tabs.cats);
    tutorial._upgradeFadePanel = cats.fadePanel;
    tutorial._upgradeBoomPanel = cats.boomPanel;
}

/// What the collection's and the talent tree's tutorials have in common.
template <class Tutorial>
Tutorial& AddTabTutorial(SceneObject& layer, Image& tab, OpeningType type, std::string title,
                         std::string_view icon) {
    // Fits any tutorial type that has _blocker, focuser, _fadePanel and _boomPanel. What differs
    // between the tutorials is left to the caller, which gets the new component back.
    auto& tutorial = layer.Add<Tutorial>();
    tutorial._blocker = AddBlocker(layer, {tab.Object()}).Object();
    tutorial.focuser = AddFixedLight(layer, tab);
    const Opening opening = AddOpening(layer, type, std::move(title), icon, tab);
    tutorial._fadePanel = opening.fadePanel;
    tutorial._boomPanel = opening.boomPanel;
    return tutorial;
}

void AddCollectionTutorial(SceneObject& layer, Image& tab) {
    auto& tutorial = AddTabTutorial<CollectionTutorial>(layer, tab, OpeningType::Collection,
                                                        "NEW: COLLECTION", "icon_collection");
    tutorial._collectionBottomBG = tab;
    // Without openings, unlike the blocker from AddTabTutorial, which leaves the tab free.
    tutorial._blocker2 = AddBlocker(layer).Object();
    tutorial._text =
        AddCaption(layer, "Caption", OverTheTabs, "Every cat you meet joins<br>your *collection*.").root;
    tutorial._textToBattle =
        AddCaption(layer, "Goodbye", 1900, "Each new cat brings a *gift*.<br>Merge to find them all!").root;
}

void AddTalentTutorial(SceneObject& layer, Image& tab) {
    auto& tutorial = AddTabTutorial<TalentTreeTutorial>(layer, tab, OpeningType::TalentTree, "NEW: TALENTS",
                                                        "icon_talents");
    tutorial._talentTreeBottomBG = tab;
    tutorial._blocker4 = AddBlocker(layer).Object();
    // The talent and its buy button aren't known yet, so this blocker starts without openings and
    // gets them from the event below.
    Blocker& aroundTalent = AddBlocker(layer);
    tutorial._blocker2 = aroundTalent.Object();
    // Each firing replaces the whole list, so a newly created tree doesn't leave openings around
    // the old tree's buttons. The second image isn't needed.
    EventsManager::OnTalentreeCreated.Add(&aroundTalent, [&aroundTalent](Image& talent, Image&, Button& buy) {
        aroundTalent.openings = {talent.Object(), buy.Object()};
    });
    tutorial._text = AddCaption(layer, "Caption", 1100, "*Talents* make the wall<br>stronger for good!").root;
    tutorial._textToBattle =
        AddCaption(layer, "Goodbye", 1100, "Come back with more *gold*<br>to climb higher.").root;
}

}  // namespace

// Call this once the menu is built, because the tabs, the card and the button are used at once.
void BuildUnlockTutorials(Stage& stage, const MenuParts& menus) {
    AddUpgradeTutorial(Kit::Group(stage.tutorial, "UpgradeTutorial"), menus);
    AddCollectionTutorial(Kit::Group(stage.tutorial, "CollectionTutorial"), menus.tabs.collection);
    AddTalentTutorial(Kit::Group(stage.tutorial, "TalentTutorial"), menus.tabs.talents);
}

/*
 * Builds the screen that offers three cards, and gives CardsPanel what it works with: the card
 * data with faces, the card objects, the group's animator and the labels. Motion is split over two
 * levels: the group's animator deals and collects the slots, while the card inside a slot has its
 * own for idling, being chosen and being passed over. The buttons under the cards call back into
 * the panel, which must outlive them.
 */
#include "content/hud/cards_offer.h"

#include "balance/balance.h"
#include "content/hud/battle_hud.h"
#include "content/hud/card_faces.h"
#include "content/kit/motion.h"
#include "content/kit/shine.h"
#include "content/kit/widgets.h"
#include "content/stage.h"
#include "screens/cards/card.h"
#include "screens/cards/cards_panel.h"

using namespace Kit;

namespace {

constexpr int CardCount = 3;
constexpr float CardRow = 1160;
constexpr float CardPitch = 348;
constexpr float OfferRow = 1760;

SceneObject& AddAura(SceneObject& card, Color color, float sparksPerSecond) {
    SceneObject& aura = HiddenGroup(card, "Aura");
    Panel(aura, "fx_glow", Rect::At({0, 0}, CardSize * Vec2{1.9F, 1.6F}), color);
    Twinkle(aura, Rect::At({0, 0}, CardSize * Vec2{1.2F, 1.25F}), color, sparksPerSecond);
    return aura;
}

// `phase` staggers the idle bob: 0, 0.33 and 0.67 for the three cards, so that they do not rise
// together.
void AnimateCard(SceneObject& card, SceneObject& stars, float phase) {
    Clip idle = Bob(card, 10, 2.2F);
    idle.startAt = phase;
    auto& animator = card.Add<Animator>();
    // Select and Deselect both end with the card at alpha 0, so it has to start over when the
    // offer opens again.
    animator.rewindsWhenShown = true;
    animator.AddState("Idle", std::move(idle))
        .AddState("Select", {.seconds = 0.7F,
                             .tracks = {{card,
                                         Property::Scale,
                                         {{0, 1}, {0.25F, 1.1F, Ease::OutBack}, {0.75F, 1.06F}, {1, 0.4F}}},
                                        {card, Property::Alpha, {{0.75F, 1}, {1, 0}}},
                                        {stars, Property::Active, Curve::Constant(1)}}})
        .AddState("Deselect", {.seconds = 0.25F,
                               .tracks = {{card, Property::Scale, Curve::Ramp(1, 0.7F, Ease::InQuad)},
                                          {card, Property::Alpha, Curve::Ramp(1, 0)}}});
}

Card& AddCard(SceneObject& slot, int index) {
    SceneObject& object = Group(slot, "Card" + std::to_string(index + 1));
    object.Add<CanvasGroup>();
    object.Add<Button>();
    auto& card = object.Add<Card>();
    card._particleA = AddAura(object, Palette::Gold, 26);
    card._particleB = AddAura(object, Palette::Experience, 12);
    card._image = Group(object, "Face").Add<Image>();
    card._image->catchesPointer = true;
    card._title = Label(object, "", FromTop(0, 380, {264, 70}), 46, Palette::Gold);
    card._description = Prose(object, "", FromTop(0, 535, {264, 230}), 39);

    // The Select track switches these stars on and needs the object, so they are made before the
    // animator.
    SceneObject& stars = StarBurst(object, Rect::At({0, 0}, {0, 0}), 420);
    stars.SetActive(false);
    AnimateCard(object, stars, static_cast<float>(index) / CardCount);
    return card;
}

/// The group moves the slots and each card moves itself, so the two never fight.
void AddCards(CardsPanel& panel) {
    SceneObject& group = Group(*panel._mainPanel, "Cards");
    Clip deal{.seconds = 0.5F};
    Clip takeAll{.seconds = 1.3F};
    for (int i = 0; i < CardCount; ++i) {
        // x is -348, 0 and 348, which leaves 12 between cards 336 wide. Taking 1 from the index
        // centres the row for a count of three and no other.
        const float x = static_cast<float>(i - 1) * CardPitch;
        SceneObject& slot = Group(group, "Slot", FromTop(x, CardRow, CardSize));
        panel._listOfCards.emplace_back(AddCard(slot, i));

        // Key times are shares of the clip. The starts are 0, 0.2 and 0.4, so the last card lands
        // exactly at 1 and a fourth would run past the end. In a clip of 0.5 seconds the cards set
        // off 0.1 seconds apart and take 0.3 each.
        const float start = static_cast<float>(i) * 0.2F;
        deal.tracks.push_back({slot, Property::ScaleX, {{start, 0}, {start + 0.6F, 1, Ease::OutBack}}});
        deal.tracks.push_back({slot, Property::Y, {{start, -160}, {start + 0.6F, 0, Ease::OutBack}}});
        takeAll.tracks.push_back(
            {slot, Property::Scale, {{0, 1}, {0.2F, 1.08F}, {0.5F, 1}, {1, 0, Ease::InQuad}}});
        // X and Y are offsets from the slot's place: the slot at -348 moves by 348, so in the
        // second half the cards meet in the middle column while they shrink to nothing.
        takeAll.tracks.push_back({slot, Property::X, {{0.5F, 0}, {1, -x}}});
        takeAll.tracks.push_back({slot, Property::Y, {{0.5F, 0}, {1, -800, Ease::InQuad}}});
    }
    auto& animator = group.Add<Animator>();
    animator.rewindsWhenShown = true;
    panel._cardsGroupAnimator =
        animator.AddState("OpenCards", std::move(deal)).AddState("TakeAll", std::move(takeAll));
}

/// Returns the count of uses left, under the button.
Text& AddAdButton(SceneObject& row, const std::string& name, float x, const ButtonStyle& style,
                  Action onClick) {
    // Groups 460 wide at -250 and 250 leave 40 between them. Inside, the button fills the top 160
    // of 280 and the label the bottom 104.
    SceneObject& group = Group(row, name + "Group", FromTop(x, OfferRow + 60, {460, 280}));
    PushButton(group, name, FromTop(0, 80, {460, 160}), style, std::move(onClick));
    return Label(group, "", FromBottom(0, 52, {440, 104}), 36);
}

SceneObject& AddExplanation(SceneObject& root) {
    // This spans 1650 to 1870 and the ad buttons' groups 1680 to 1960, so the two would overlap if
    // shown together.
    SceneObject& bubble = Panel(root, "ui_bubble", FromTop(0, OfferRow, {900, 220})).Object();
    Prose(bubble, "Tap a card to take it. Its bonus holds for the rest of this battle.",
          Rect::Stretched({60, 30}), 44);
    return bubble;
}

/// The HUD's own bar is behind the dimmer, so a full one shines in its place.
SceneObject& AddFullBar(SceneObject& root) {
    // AddExperienceBar returns the fill, whose parent is the whole bar; the twinkle goes on the
    // bar.
    SceneObject& bar = *AddExperienceBar(root).Object().Parent();
    Twinkle(bar, Rect::At({0, 0}, {690, 70}), Palette::Experience, 16);
    return bar;
}

}  // namespace

void BuildCardsOffer(Stage& stage) {
    auto& panel = Group(stage.offers, "CardsPanel").Add<CardsPanel>();
    panel._cardsCategoryChanceInfo = stage.balance.cards.Chances;
    // WithFace throws for a type without a face, so such a card in the balance stops the build
    // here and not in the middle of a battle.
    for (const CardInfo& card : stage.balance.cards.Cards) panel._cardsInfo.push_back(WithFace(card));

    SceneObject& root = HiddenGroup(panel.Object(), "CardsOffer");
    // AddCards hangs the card group on `_mainPanel`, so this must come first.
    panel._mainPanel = root;
    Dimmer(root);
    panel._xpFillBarParticle = AddFullBar(root);
    Sunburst(root, FromTop(0, 540, {1000, 1000}), Palette::Experience.WithAlpha(0.6F));
    PopInAfter(*Ribbon(root, "PICK A CARD", FromTop(0, 560, {860, 170}), "ui_ribbon_gold").Object().Parent(),
               0);
    AddCards(panel);

    panel._tutorialIMG = AddExplanation(root);
    SceneObject& buttons = Group(root, "AdButtons");
    panel._rewardedButtons = buttons;
    panel._rerollText =
        AddAdButton(buttons, "RerollCards", -250, {.face = Face::Blue, .text = "REROLL", .icon = "icon_ad"},
                    [&panel] { panel.RerollRewarded(); });
    panel._takeAllText =
        AddAdButton(buttons, "TakeAll", 250, {.face = Face::Green, .text = "TAKE ALL", .icon = "icon_ad"},
                    [&panel] { panel.GetAllRewarded(); });
}

/*
 * Gives a hero its attack icon and its ultimate button, along with the faces that both can show at
 * each level. An icon is a dark frame with a bright fill as its child, and the hero is handed both
 * images. Everything hangs under an inactive holder, so nothing shows until it is moved elsewhere.
 * The ultimate's frame also carries the button, its wider touch area and the signs that it is
 * ready.
 */
#include "content/battle/hero_icons.h"

#include "battle/heroes/hero.h"
#include "content/battle/effects.h"
#include "content/cats/cat_looks.h"
#include "content/kit/motion.h"

#include <fmt/core.h>

namespace {

const Vec2 IconSize{200, 200};
/// Over the part of an icon that has not filled up yet.
constexpr Color Uncharged = Color::Hex(0x9C90C4);

Sprite IconFace(ItemType type, int level, const Sprite& plate, float lift) {
    const Sprite portrait = CatPortrait(type, level);
    return Sprite::Stack(fmt::format("{}_on_{}", portrait.Name(), plate.Name()), IconSize,
                         {{.sprite = plate, .size = IconSize},
                          {.sprite = portrait, .offset = {0, -lift}, .scale = Vec2{0.7F}}});
}

/// Returns the bright fill, whose parent is the dark frame.
Image& AddIcon(SceneObject& parent, std::string name) {
    SceneObject& frame = Kit::Group(parent, std::move(name), Rect::At({0, 0}, IconSize));
    frame.Add<Image>().color = Uncharged;
    auto& fill = Kit::Group(frame, "Fill").Add<Image>();
    fill.style.fillFrom = ImageStyle::Side::Bottom;
    // Starts empty, so a new icon shows only its dark frame. It fills from the bottom as this
    // value rises to 1.
    fill.fill = 0;
    return fill;
}

void AddReadySigns(Hero& hero, SceneObject& frame) {
    SceneObject& glow = Kit::Panel(frame, "fx_ring", Rect::Stretched(Vec2{-10}), Palette::PaleGold).Object();
    glow.SetActive(false);
    // The ring fades to nothing as it grows, so its jump back to the small size at the end of each
    // loop is not seen.
    Kit::Animate(glow, {.seconds = 0.9F,
                        .loops = true,
                        .tracks = {{glow, Property::Scale, Curve::Ramp(0.9F, 1.5F, Ease::OutQuad)},
                                   {glow, Property::Alpha, Curve::Ramp(1, 0)}}});
    hero._ultimateReadyGlow = glow;

    ParticleStyle sparks = Fx::Rise("fx_spark", 5, 56, IconSize, {Palette::White, Palette::PaleGold});
    sparks.rate = 5;
    hero._ultimateReadyParticle = AddEffect(frame, "Sparks", {0, 0}, {sparks});

    // "Preparing" has an empty clip and leaves the frame at rest, while "Ready" makes it pulse.
    frame.Add<Animator>().AddState("Preparing", {}).AddState("Ready", Kit::Pulse(frame));
}

}  // namespace

void AddHeroIcons(Hero& hero, ItemType type) {
    for (int level = 1; level <= MaxCatLevel; ++level) {
        // Both sprite lists hold level 1 at index 0. `at` throws if the palette has fewer plates
        // than there are levels.
        const Color plate = Palette::LevelPlate.at(static_cast<std::size_t>(level - 1));
        hero._itemCD_Sprites.push_back(IconFace(type, level, Sprite::Named("ui_tile").Tinted(plate), 2));
        hero._cooldownSprites.push_back(IconFace(type, level, Sprite::Named("ui_button_yellow"), 10));
    }

    SceneObject& waiting = hero.Object().AddChild("Icons");
    waiting.SetActive(false);

    hero._itemCD_icon = AddIcon(waiting, "AttackIcon");
    // `AddIcon` returns the fill, so the frame's image is reached through the fill's parent.
    hero._itemCD = hero._itemCD_icon->Object().Parent()->Get<Image>();

    hero._coolDownIcon = AddIcon(waiting, "UltimateIcon");
    SceneObject& frame = *hero._coolDownIcon->Object().Parent();
    hero._coolDownIconFade = frame.Get<Image>();
    hero._coolDownIconFade->catchesPointer = true;
    // Reaches into the gaps of the row, which keeps a crowded one easy to hit.
    auto& margin = Kit::Group(frame, "Margin", Rect::Stretched({-10, -24})).Add<Image>();
    // Invisible, yet it still takes the pointer, since `catchesPointer` is set apart from the
    // colour.
    margin.color.a = 0;
    margin.catchesPointer = true;
    frame.Add<Button>().Clicked.Add(&hero, &Hero::Use);
    AddReadySigns(hero, frame);
}

/*
 * Builds one object tree that can show any kind of item. Badges, and the cats' glow and glitter,
 * are made up front and listed by item type on the Item component, so that a kind can be looked up
 * rather than built. The root carries what concerns place: the image that gives its size, the
 * motion and the lifting canvas. The body below it carries the item and what is seen. BuildItem
 * runs the helpers and wires their results together.
 */
#include "content/grid/item_template.h"

#include "content/grid/item_definitions.h"
#include "content/grid/item_motion.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "grid/input_manager.h"
#include "grid/item.h"
#include "platform/render/particles.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr int CarriedOrder = 10;
const Vec2 BadgeSize{88};

SceneObject& AddLevelBadge(SceneObject& visual, Vec2 corner) {
    SceneObject& badge = Kit::HiddenGroup(visual, "LevelBadge", Rect::At({30, -32}, BadgeSize, corner));
    badge.Add<Image>();
    return badge;
}

void AddBadges(Item& item, SceneObject& visual) {
    // The sprites go in from level 1 upwards, so the badge of a level is at index level - 1.
    for (int level = 1; level <= MaxCatLevel; ++level)
        item._levelImageSprites.push_back(Sprite::Named(fmt::format("ui_badge_{}", level)));

    SceneObject& inCorner = AddLevelBadge(visual, Anchor::TopLeft);
    SceneObject& pastNotch = AddLevelBadge(visual, Anchor::Top);
    SceneObject& rewarded =
        Kit::Picture(visual, "icon_ad", Rect::At({-36, 44}, BadgeSize, Anchor::BottomRight)).Object();
    rewarded.SetActive(false);
    for (const ItemDefinition& kind : ItemDefinitions()) {
        // Cells count from the bottom left. The cells (0, 0), (1, 0) and (1, 1) are 2 high and
        // lack (0, 1), so such a kind has its badge at the top middle and not over the gap.
        const bool hasCorner = std::ranges::count(kind.Area, Vec2i{0, ExtentOf(kind.Area).y - 1}) != 0;
        item._itemLevelImageInfos.push_back({kind.Type, hasCorner ? inCorner : pastNotch});
        item._itemRewardedIcons.push_back({kind.Type, rewarded});
    }
}

/// A top-level cat glows from behind its plate and glitters in front of it, cell by cell.
void AddGlory(Item& item, const ItemDefinition& kind, SceneObject& behind, SceneObject& inFront) {
    SceneObject& glow = Kit::HiddenGroup(behind, "Glow");
    SceneObject& glitter = Kit::HiddenGroup(inFront, "Glitter");
    for (const Vec2i& cell : kind.Area) {
        // Cell (1, 0) is centred 1.5 cells from the left and half a cell up. The square is 36
        // larger than its cell, so neighbours overlap and the glow reaches 18 past the outline.
        const Rect place = Rect::At((Vec2{cell} + 0.5F) * CellSize, Vec2{CellSize + 36}, Anchor::BottomLeft);
        Kit::Panel(glow, "ui_hole_box", place, Palette::Gold);
        Kit::Group(glitter, "Sparks", place)
            .Add<Particles>(ParticleStyle{.sprite = Sprite::Named("fx_spark"),
                                          .rate = 2,
                                          .life = {0.6F, 1},
                                          .area = Vec2{CellSize - 40},
                                          .size = {30, 56},
                                          .sizeOverLife = Kit::Swing(0, 1),
                                          .colors = {Palette::White, Palette::PaleGold}})
            .playsWhenShown = true;
    }
    item._listOfMaxParticles.push_back({kind.Type, glow, glitter});
}

// Flash, ring and stars are three emitters on one object, and the caller receives just the flash.
// The canvas has the same order as a carried item's.
Particles& AddMergeBurst(SceneObject& body) {
    SceneObject& burst = Kit::Group(body, "MergeBurst");
    burst.Add<Canvas>(Canvas::Space::Screen, CarriedOrder);
    auto& flash = burst.Add<Particles>(ParticleStyle{.sprite = Sprite::Named("fx_glow"),
                                                     .burst = 1,
                                                     .life = {0.25F},
                                                     .size = {420},
                                                     .alphaOverLife = Curve::Ramp(1, 0),
                                                     .glows = true});
    burst.Add<Particles>(ParticleStyle{.sprite = Sprite::Named("fx_ring"),
                                       .burst = 1,
                                       .life = {0.35F},
                                       .size = {460},
                                       .sizeOverLife = Curve::Ramp(0.3F, 1, Ease::OutQuad),
                                       .alphaOverLife = {{0.3F, 1}, {1, 0}}});
    burst.Add<Particles>(ParticleStyle{.sprite = Sprite::Named("fx_star"),
                                       .burst = 10,
                                       .life = {0.5F, 0.7F},
                                       .speed = {700, 1100},
                                       .gravity = {0, -700},
                                       .drag = 4,
                                       .size = {44, 76},
                                       .spin = {-300, 300},
                                       .colors = {Palette::Gold, Palette::Gold, Palette::PaleGold}});
    return flash;
}

// The pulse scales an empty object of its own, because ItemMotion rewrites the body's scale every
// frame; it reads this scale and multiplies it in. The parameter is matched by name, so "Mergable"
// must keep that spelling wherever it is set.
Animator& AddMergeablePulse(SceneObject& beat) {
    return beat.Add<Animator>()
        .AddState("Still", {})
        .AddState("Pulse", Kit::Pulse(beat, 1.1F, 0.5F))
        .EnterWhen("Mergable", true, "Pulse")
        .EnterWhen("Mergable", false, "Still");
}

void BuildItem(SceneObject& root) {
    // The pivot is the bottom left corner, so the root's position is that corner; GlideTo allows
    // for this when it is given a centre.
    root.SetRect(Rect::At({0, 0}, Vec2{CellSize}, Anchor::Centre, Anchor::BottomLeft));
    Kit::Group(root, "Centre", Rect::At({0, 0}, {0, 0}));
    SceneObject& body = Kit::Group(root, "Body");
    SceneObject& behind = Kit::Group(body, "Behind");
    SceneObject& visual = Kit::Group(body, "Visual", Rect{});
    SceneObject& inFront = Kit::Group(body, "InFront");
    SceneObject& beat = body.AddChild("Beat");

    auto& item = body.Add<Item>();
    // Never drawn: it gives the root its size, and the tutorials' spotlight its shape.
    item._image = root.Add<Image>();
    item._image->SetEnabled(false);
    item._visual = visual.Add<Image>();
    item._visual->catchesPointer = true;
    visual.layer = Layers::Named(GridLayers::Item);
    AddBadges(item, visual);
    // DefinitionOf throws for `ItemType::None`, so the list of cats must not hold it.
    for (const ItemType kind : CatKinds()) AddGlory(item, DefinitionOf(kind), behind, inFront);
    item._mergeParticle = AddMergeBurst(body);
    item._mergableAnimator = AddMergeablePulse(beat);

    // ItemMotion uses its three references in the after-frame step without a check, so they have
    // to be set before the first frame.
    auto& motion = root.Add<ItemMotion>();
    motion.item = item;
    motion.beat = beat;
    motion.lift = root.Add<Canvas>(Canvas::Space::Screen, CarriedOrder);
    motion.lift->SetEnabled(false);
}

}  // namespace

Template ItemTemplate() { return {"Item", BuildItem}; }

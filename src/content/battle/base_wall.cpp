/*
 * Builds the base and hands its parts to the code that drives them. BuildBase makes the Base
 * object first, since the bars and the effects are stored in its fields, then adds the keeper as a
 * separate object in the yard. The keeper's line ties two places together: BuildKeeper stands the
 * rig on it, and AddEffects measures the revive effect from it.
 */
#include "content/battle/base_wall.h"

#include "battle/base/base.h"
#include "content/battle/effects.h"
#include "content/cats/keeper_rig.h"
#include "content/kit/heading.h"
#include "content/stage.h"
#include "platform/scene/scenes.h"
#include "screens/adaptation/text_with_underlay.h"

namespace {

constexpr float BarsLine = 2030;
constexpr float KeeperLine = 1982;
const Vec2 WallFace{900, 110};

// The number hangs on the parent of the fill, not on the fill itself.
TextWithUnderlay& AddNumber(SceneObject& bar) {
    return Kit::Heading(bar, "Number", Rect::Stretched({40, -6}), 46);
}

/// Made here, with the base, and shown by the battle HUD, which takes them in.
SceneObject& AddBars(Base& base, SceneObject& hud) {
    SceneObject& bars = Kit::Group(hud, "BaseBars");
    base._fillbarHP =
        Kit::Bar(bars, "Health", Kit::FromTop(-180, BarsLine, {590, 60}), Palette::Health, "icon_heart");
    base._fillBarShield =
        Kit::Bar(bars, "Shield", Kit::FromTop(350, BarsLine, {320, 60}), Palette::Shield, "icon_shield");
    // The shield bar starts out empty.
    base._fillBarShield->fill = 0;
    base._textWithUnderlayHealth = AddNumber(*base._fillbarHP->Object().Parent());
    base._textWithUnderlayShield = AddNumber(*base._fillBarShield->Object().Parent());
    return bars;
}

Effect Chips() {
    // The burst's own settings throw bits all round. The lines below narrow that to a fan of 60
    // degrees either side of straight up, spread it along the wall and let the bits fall back.
    ParticleStyle chips = Fx::Burst("fx_puff", 3, 46, 50, {Color::Hex(0xE8DCE8), Color::Hex(0xBFAFC8)});
    chips.area = {620, 20};
    chips.heading = {30, 150};
    chips.gravity = {0, -900};
    return {chips};
}

void AddEffects(Base& base) {
    SceneObject& effects = base.Object().AddChild("Effects");
    // Scaling the parent lets the children's positions and sizes be given in art units.
    effects.SetScale(Kit::ArtUnit);
    base._damage = AddEffect(effects, "Damage", {0, 0}, Chips());
    base._healParticle = AddEffect(effects, "Heal", {0, -100}, {Fx::Rise("fx_heal", 4, 60, WallFace)});
    base._reviveParticleHealth =
        AddEffect(effects, "ReviveHealth", {0, 40},
                  {Fx::Pop("fx_shield_dome", 1080, 2), Fx::Rise("fx_heal", 16, 84, WallFace)});

    // The effects hang on the base, which stands on WallLine, so the keeper's line is turned into
    // an offset from it.
    const Vec2 keeper{0, WallLine - KeeperLine};
    Particles& wings =
        AddEffect(effects, "Revive", keeper + Vec2{0, 110},
                  {Fx::Pop("fx_rays", 1100, 2, Palette::PaleGold), Fx::Pop("fx_wings", 480, 2)},
                  FieldOrder::Keeper - 1);
    // A child of the wings, so it plays when they are played. It keeps the default order, while
    // the wings go one step behind the keeper.
    AddEffect(wings.Object(), "Halo", {0, 110}, {Fx::Pop("fx_halo", 130, 2)});
    base._reviveParticle = wings;
}

Animator& BuildKeeper() {
    Animator& keeper = AddKeeperRig(Scenes::NewObject("Yard", OnField(0, KeeperLine)), 0.66F * Kit::ArtUnit);
    // One order for all the parts lets the wings be placed behind the whole keeper.
    for (Drawable* part : keeper.Object().FindAll<Drawable>()) part->order = FieldOrder::Keeper;
    return keeper;
}

}  // namespace

void BuildBase(Stage& stage, const Sceneries& sceneries) {
    auto& base = Scenes::NewObject("Base", OnField(0, WallLine)).Add<Base>();
    base._talentTreeStats = stage.talentStats;
    base._circleInside = sceneries.wallBlushes;
    stage.baseBars = &AddBars(base, stage.hud);
    AddEffects(base);
    stage.hub._PlayerAnimation = BuildKeeper();
}

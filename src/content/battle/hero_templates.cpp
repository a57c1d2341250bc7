/*
 * Makes a template for each kind of cat, built up in layers. `AddHero` gives every cat its rig,
 * icons and fanfare. `AddAttacker` adds damage and the link from animation to attack, and
 * `AddRanged` or `AddMelee` adds the shot or the blow, while supporters get a sign instead. Each
 * layer passes on a `Build`, and the `Build...` functions at the end set what is special to one
 * kind. The numbers come from the balance tables at the moment a template is built.
 */
#include "content/battle/hero_templates.h"

#include "balance/balance.h"
#include "battle/animation_event_handler.h"
#include "battle/heroes/melee_kinds.h"
#include "battle/heroes/ranged_kinds.h"
#include "battle/heroes/support_kinds.h"
#include "battle/heroes/zeus.h"
#include "battle/shots/lightning.h"
#include "content/battle/effects.h"
#include "content/battle/hero_icons.h"
#include "content/battle/shot_templates.h"
#include "content/battle/unit_parts.h"
#include "content/cats/cat_rig.h"
#include "content/grid/item_definitions.h"

namespace {

// Applied to the rig and to the weapon's tip alike, so that shots keep leaving from the weapon if
// it changes.
constexpr float CatScale = 0.68F;
/// In art units from the feet.
const Vec2 Chest{0, 95};

/// A hero under construction.
template <class Kind> struct Build {
    // References, so the functions below can set the hero's fields through a `const Build`, and
    // the hero outlasts the `Build` that names it.
    Kind& hero;
    /// Turns with the cat, and counts in art units from its feet.
    SceneObject& effects;
    Vec2 weaponTip;
};

Effect UltimateFanfare() {
    ParticleStyle rays = Fx::Pop("fx_rays", 760, 0.7F, Palette::PaleGold);
    rays.spin = {90};
    return {rays, Fx::Wave(700, 0.5F, Palette::White),
            Fx::Burst("fx_star", 12, 56, 300, {Palette::Gold, Palette::PaleGold, Palette::White})};
}

/// What every hero has: the cat, its icons, and the fanfare of an ultimate.
template <class Kind> Build<Kind> AddHero(SceneObject& root, ItemType type) {
    auto& hero = root.Add<Kind>();
    // The hero keeps a pointer, so `DefinitionOf` must return an object that lasts.
    hero._itemDefinition = &DefinitionOf(type);

    // An unmirrored rotator means "facing left", and the cats are drawn with their weapons to the right.
    SceneObject& rotator = root.AddChild("Rotator");
    // The rig has to be the rotator's first child, and the rotator the root's first, because
    // `AddAttacker` finds the animation handler by those places.
    CatRig& rig = AddCatRig(rotator, type, 1, CatScale * Kit::ArtUnit, StrikeRelay(rotator));
    rig.Object().SetScale(rig.Object().Scale() * Vec2{-1, 1});
    // Supporters get the handler too, but only `AddAttacker` connects it to anything.
    rig.Object().Add<AnimationEventHandler>();
    hero.LevelEvent.Add(&rig, &CatRig::SetLevel);
    hero.SupportEvent.Add(&rig, [&rig] { rig.Object().Get<Animator>().SetTrigger("Cheer"); });
    SortByHeight(root, rig.Object());
    AddHeroIcons(hero, type);

    SceneObject& effects = rotator.AddChild("Effects");
    // Mirrored like the rig, so positive x in the effects is the side on which the cat's weapon is
    // drawn.
    effects.SetScale(Vec2{-1, 1} * Kit::ArtUnit);
    // Ground effects have order -2000, far below the -500 to 500 of the figures, so the rays open
    // up behind the cats.
    Particles& fanfare = AddEffect(effects, "Fanfare", Chest, UltimateFanfare(), FieldOrder::GroundEffects);
    hero.UltimateEvent.Add(&fanfare, [&fanfare] {
        fanfare.Play();
        ShakeCamera(14);
    });

    const Vec2 tip = LookOf(type).weaponTip;
    // The drawing counts y downwards and the effects count it upwards, hence the swapped
    // subtraction. A tip 100 to the right of the ground point and 200 above it comes out as {68,
    // 136}.
    return {hero, effects, Vec2{tip.x - GroundPoint.x, GroundPoint.y - tip.y} * CatScale};
}

template <class Kind> Build<Kind> AddAttacker(SceneObject& root, ItemType type, const HeroTables& tables) {
    const Build<Kind> build = AddHero<Kind>(root, type);
    build.hero._updateDamageList = tables.DamageUpdatesOf(type);
    // `Attack` is registered on the base class, so one line serves every attacking kind.
    Attacker& attacker = build.hero;
    root.Child(0).Child(0).Get<AnimationEventHandler>().OnAttack.Add(&attacker, &Attacker::Attack);
    return build;
}

template <class Kind>
Build<Kind> AddRanged(SceneObject& root, ItemType type, const HeroTables& tables, Template shot) {
    const Build<Kind> build = AddAttacker<Kind>(root, type, tables);
    // A child of the effects, so the point changes sides when the cat turns.
    build.hero._attackPoint = build.effects.AddChild("AttackPoint", build.weaponTip);
    build.hero._projectileTemplate = std::move(shot);
    return build;
}

/// `stroke` is the drawing of the blow, which points right. It is shown at the cat and again on the enemy.
template <class Kind>
Build<Kind> AddMelee(SceneObject& root, ItemType type, const HeroTables& tables, std::string_view stroke,
                     float size) {
    const auto blow = [=](int level, float speed) {
        // Grows by a tenth of `size` with each level: a size of 140 gives 140 at level 1 and 154
        // at level 2.
        ParticleStyle style = Fx::Pop(stroke, size * (0.9F + 0.1F * static_cast<float>(level)), 0.24F);
        style.speed = {speed};
        // Within 15 degrees of straight up, so that repeated blows do not look alike. The drawing
        // points right and is turned to this heading.
        style.heading = {75, 105};
        style.facesHeading = true;
        return style;
    };
    const Build<Kind> build = AddAttacker<Kind>(root, type, tables);
    build.hero._hitParticleTemplate = OneShotsByLevel("Blow", [&](int level) {
        Effect effect = Fx::Impact(level);
        // Put in front of the impact's own layers. It is slower than the swing at the cat, 420
        // against 900.
        effect.insert(effect.begin(), blow(level, 420));
        return effect;
    });
    // One swing for each level, with level 1 at index 0.
    for (int level = 1; level <= MaxCatLevel; ++level)
        build.hero._attackParticles.emplace_back(
            AddEffect(build.effects, "Swing", {30, 190}, {blow(level, 900)}));
    return build;
}

template <class Kind> Kind& AddSupporter(SceneObject& root, ItemType type, const Effect& sign) {
    const Build<Kind> build = AddHero<Kind>(root, type);
    // Plays on the same event that makes the cat cheer, so the sign and the cheer start together.
    build.hero.SupportEvent.Add(&AddEffect(build.effects, "Support", {0, 170}, sign), &Particles::Play);
    return build.hero;
}

void BuildArcher(SceneObject& root, const HeroTables& tables) {
    AddRanged<Archer>(root, ItemType::Archer, tables, ArrowShot()).hero._ultimateTemplate = GreatArrow();
}

void BuildAxe(SceneObject& root, const HeroTables& tables) {
    // The ultimate's reach is in world units. Doubled and divided by the art unit, it becomes the
    // whirl's width in art units, so the picture keeps covering the area that is hit when the
    // radius changes.
    constexpr float Size = 2 * AxeHero::UltimateRadius / Kit::ArtUnit;
    ParticleStyle whirl = Fx::Pop("fx_whirl", Size, 0.6F);
    whirl.spin = {1000};
    const auto axe = AddMelee<AxeHero>(root, ItemType::Axe, tables, "fx_slash", 140);
    axe.hero._ultParticle =
        AddEffect(axe.effects, "Whirl", {0, 30}, {whirl, Fx::Burst("fx_puff", 14, 100, Size / 2)});
}

void BuildDagger(SceneObject& root, const HeroTables& tables) {
    AddRanged<DaggerHero>(root, ItemType::Dagger, tables, DaggerShot()).hero._ultimateTemplate =
        GoldenDagger();
}

void BuildLucky(SceneObject& root, const HeroTables& tables) {
    // The squad is made out of sight and placed a moment later, so the coins keep coming for a while.
    ParticleStyle coins = Fx::Rise("coin_silver", 0, 50, {120, 40});
    // None come at once: the count above is 0, and this rate spreads the coins over the duration.
    coins.rate = 6;
    coins.duration = 2;
    auto& lucky = AddSupporter<LuckyHero>(root, ItemType::Lucky, {coins});
    lucky._goldAmountEachWave = tables.gold.amounts;
    lucky._goldUpdateAmount = tables.gold.updates;
}

void BuildMonashka(SceneObject& root, const HeroTables& tables) {
    // The green glow and the rising plus signs are only the picture. How much and how often she
    // heals comes from the three lists below.
    auto& healer = AddSupporter<MonashkaHero>(root, ItemType::Monashka,
                                              {Fx::Glow(260, 0.5F, Palette::Health.WithAlpha(0.6F)),
                                               Fx::Rise("fx_plus", 4, 42, {140, 80}, {Palette::Health})});
    healer._healAmount = tables.heal.amounts;
    healer._healTimer = tables.heal.periods;
    healer._healUpdateList = tables.heal.updates;
}

void BuildShield(SceneObject& root, const HeroTables& tables) {
    auto& knight = AddSupporter<ShieldHero>(
        root, ItemType::Shield,
        {Fx::Wave(260, 0.4F, Palette::Shield), Fx::Rise("fx_shield_glint", 1, 100, {0, 0})});
    knight._shieldAmount = tables.shield.amounts;
    knight._shieldTimer = tables.shield.periods;
    knight._shieldUpdateList = tables.shield.updates;
}

void BuildSpear(SceneObject& root, const HeroTables& tables) {
    AddMelee<SpearHero>(root, ItemType::Spear, tables, "fx_thrust", 230).hero._ultimateTemplate =
        GreatSpear();
}

void BuildShuriken(SceneObject& root, const HeroTables& tables) {
    AddRanged<ShurikenHero>(root, ItemType::Shuriken, tables, ShurikenShot()).hero._ultimateTemplate =
        GreatShuriken();
}

void BuildWizard(SceneObject& root, const HeroTables& tables) {
    AddRanged<WizardHero>(root, ItemType::Wizard, tables, BoltShot());
}

void BuildZeus(SceneObject& root, const HeroTables& tables) {
    const auto zeus = AddRanged<Zeus>(root, ItemType::Zeus, tables, ChainLightning());
    // Hangs from the root and not from the rotator, so the field does not flip when the cat turns.
    zeus.hero._zeusUltimate = AddLightningField(root);
    // The collider's object is the field's own, so both fields of the hero refer to one thing.
    zeus.hero._ultCollider = zeus.hero._zeusUltimate->Object();
    zeus.hero._ultColliderSpeed = 7;
    zeus.hero._ultParticle = AddEffect(zeus.effects, "Storm", Chest,
                                       {Fx::Glow(900, 0.3F, Palette::Shield.WithAlpha(0.5F)),
                                        Fx::Burst("fx_spark", 18, 70, 520, {Palette::White})});
}

void BuildSniper(SceneObject& root, const HeroTables& tables) {
    const auto sniper = AddRanged<Sniper>(root, ItemType::Sniper, tables, BulletShot());
    sniper.hero._ultimateTemplate = TracerShot();
    // Set off from the weapon's tip, which is already scaled, so the 26 and 56 are art units as
    // they appear beside the finished cat.
    sniper.hero._muzzlePartilce = AddEffect(sniper.effects, "Muzzle", sniper.weaponTip + Vec2{26, 56},
                                            {Fx::Pop("fx_muzzle", 110, 0.14F)});
    sniper.hero._muzzlePartilce->Object().SetRotation(40);
}

}  // namespace

std::vector<HeroProperties> HeroTemplates(const Balance& balance) {
    const auto hero = [&](ItemType type, void (*build)(SceneObject&, const HeroTables&)) {
        // `build` is a plain function pointer and is copied. The balance is only referred to and
        // is read when the template is built, not here.
        return HeroProperties{type, {std::string{NameOf(type)}, [build, &balance](SceneObject& root) {
                                         build(root, balance.heroes);
                                     }}};
    };
    return {hero(ItemType::Archer, BuildArcher),     hero(ItemType::Axe, BuildAxe),
            hero(ItemType::Dagger, BuildDagger),     hero(ItemType::Lucky, BuildLucky),
            hero(ItemType::Monashka, BuildMonashka), hero(ItemType::Shield, BuildShield),
            hero(ItemType::Spear, BuildSpear),       hero(ItemType::Shuriken, BuildShuriken),
            hero(ItemType::Wizard, BuildWizard),     hero(ItemType::Zeus, BuildZeus),
            hero(ItemType::Sniper, BuildSniper)};
}

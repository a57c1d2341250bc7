/*
 * Makes the shots that fly over the battlefield. Most functions pass a drawing, the point of it
 * that hits and some flight numbers to a shared builder, which returns a template: a name and a
 * closure that furnishes a new root. Hero and enemy shots share `AddProjectile`, the great
 * missiles share `MissileTemplate`, and chain lightning fills a root of its own. The lightning
 * field is no template but is built straight onto a hero. Where a shot has one look or arc for
 * each cat level, these are added hidden, in level order.
 */
#include "content/battle/shot_templates.h"

#include "battle/heroes/zeus.h"
#include "battle/shots/archer_projectile.h"
#include "battle/shots/lightning.h"
#include "battle/shots/missiles.h"
#include "content/battle/effects.h"
#include "content/cats/cat_looks.h"
#include "content/kit/motion.h"
#include "platform/physics/physics.h"
#include "platform/render/line.h"
#include "platform/render/sprite_view.h"

namespace {

constexpr Color Electric = Color::Hex(0x9FE8FF);

/// A drawing that points right.
struct Model {
    std::string_view drawing;
    /// The point of it that hits.
    Vec2 anchor;
    float scale = 1;
    bool spins = false;
};

struct Flight {
    /// World units a second.
    float speed;
    float arc = 0;
    float blastRadius = 0;
};

SpriteView& AddView(SceneObject& object, std::string_view drawing, float scale,
                    int order = FieldOrder::Shots) {
    auto& view = object.Add<SpriteView>(Sprite::Named(drawing));
    view.scale = scale;
    view.order = order;
    return view;
}

/// In art units, with a soft streak of `trail` behind it.
SceneObject& AddModel(SceneObject& parent, const Model& model, float growth, Color trail) {
    // All of the model hangs under one scaled object, so the offsets and anchors below stay in art
    // units. The scale takes in the model's own size, the growth for the level and the step from
    // art units to world units.
    SceneObject& object = parent.AddChild(std::string{model.drawing});
    object.SetScale(model.scale * growth * Kit::ArtUnit);
    // The origin is the hitting point, so the streak's centre lies behind it at a negative x. The
    // arrow, with its anchor at 140, 32, gets a streak at x -112, scaled 1.75 by about 0.29.
    SceneObject& streak = object.AddChild("Streak", Vec2{-model.anchor.x * 0.8F, 0});
    streak.SetScale({model.anchor.x / 80, model.anchor.y / 110});
    AddView(streak, "fx_glow", 1).color = trail;

    SceneObject& picture = object.AddChild("Picture");
    // The pivot lays the hitting point on the object's origin, so the shot's position is that of
    // its tip and not of the middle of the drawing.
    AddView(picture, model.drawing, 1).pivot = model.anchor;
    // Only the picture turns, so the streak keeps trailing behind a spinning blade. A full turn
    // ends as it began, which hides the seam of the loop.
    if (model.spins)
        Kit::Animate(picture, {.seconds = 0.3F,
                               .loops = true,
                               .tracks = {{picture, Property::Rotation, Curve::Ramp(0, -360)}}});
    return object;
}

// Sets up what hero and enemy shots share. "Heading" has to be the root's first child, because
// both callers hang their models under `root.Child(0)` right after this call.
ArcherProjectile& AddProjectile(SceneObject& root, const Flight& flight, std::vector<Template> hits) {
    root.AddChild("Heading");
    auto& shot = root.Add<ArcherProjectile>();
    shot._speed = flight.speed;
    shot._maxHeight = flight.arc;
    shot._areaDamgeRange = flight.blastRadius;
    shot._hitParticleTemplate = std::move(hits);
    // The height leaves 0, peaks halfway and is back at 0 on arrival, with `_maxHeight` as the
    // measure of the peak.
    shot.trajectoryAnimationCurve = {{0, 0}, {0.5F, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}};
    shot.projectileSpeedAnimationCurve = Curve::Ramp(0.85F, 1.15F);
    return shot;
}

// Builds a look for each level within one shot. The hit effects are made once, along with the
// template, and the closure holds them by value, so it needs nothing of the caller's afterwards.
Template HeroShot(const Model& model, const Flight& flight,
                  const std::function<Effect(int)>& hit = Fx::Impact) {
    return {"Shot", [=, hits = OneShotsByLevel("Hit", hit)](SceneObject& root) {
                ArcherProjectile& shot = AddProjectile(root, flight, hits);
                for (int level = 1; level <= MaxCatLevel; ++level) {
                    // Level 1 keeps the model's size, and each level adds a tenth: level 4 is
                    // drawn at 1.3 times.
                    const float growth = 0.9F + 0.1F * static_cast<float>(level);
                    SceneObject& look =
                        AddModel(root.Child(0), model, growth, LevelColor(level).WithAlpha(0.7F));
                    // Each look starts hidden. They join the list in level order, so the look of
                    // level n is at index n - 1.
                    look.SetActive(false);
                    shot._projectileList.emplace_back(look);
                }
            }};
}

Template EnemyShot(const Model& model, Color color) {
    const Template hit =
        OneShot("Hit", {Fx::Pop("fx_hit", 110, 0.2F), Fx::Burst("fx_puff", 5, 50, 70, {color})});
    return {"EnemyShot", [=](SceneObject& root) {
                ArcherProjectile& shot = AddProjectile(root, {.speed = 4}, {hit});
                // An enemy's shot has no levels: its list holds a single look, which stays active
                // from the start.
                shot._projectileList = {AddModel(root.Child(0), model, 1, color)};
            }};
}

// `HeroShot` wants a function of the level, so the parameter stays although the impact is the same
// at every level.
Effect HeavyImpact(int /*level*/) {
    return {Fx::Wave(300, 0.3F, Palette::Gold), Fx::Pop("fx_hit", 200, 0.25F),
            Fx::Burst("fx_star", 6, 46, 150, {Palette::Gold, Palette::White})};
}

/// The collider's `radius` is in world units.
template <class Missile> Template MissileTemplate(const Model& model, float speed, float radius) {
    // The sparks live in the missile's own space, so they are blown backwards to seem left behind.
    ParticleStyle sparks = Fx::Burst("fx_spark", 0, 56, 0, {Palette::PaleGold, Palette::White});
    sparks.rate = 30;
    sparks.area = Vec2{model.anchor.y * 1.4F};
    sparks.speed = {900, 1300};
    // The drawing points right, so 180 is straight back, and the sparks stray from it by at most 4
    // degrees.
    sparks.heading = {176, 184};
    sparks.drag = 0;

    return {"Missile", [=](SceneObject& root) {
                root.Add<Body>(Body::Kind::Kinematic);
                root.Add<Collider>(radius).meets = Layers::Named(ArcherProjectile::layerName);
                root.Add<Missile>()._speed = speed;
                SceneObject& look = AddModel(root, model, 1, Palette::Gold);
                // A quarter turn makes the drawing point up. Only the look turns, and the sparks
                // added to it turn along, while the root with the body and the collider keeps its
                // own axes.
                look.SetRotation(90);
                AddEffect(look, "Sparks", {0, 0}, {sparks}).playsWhenShown = true;
            }};
}

Line& AddArc(SceneObject& root, int level) {
    SceneObject& object = root.AddChild("Arc");
    object.SetActive(false);
    auto& arc = object.Add<Line>();
    arc.sprite = Sprite::Named("fx_lightning");
    // The arc widens with the level, from 78 art units at level 1 to 120 at level 4.
    arc.width = (64 + 14 * static_cast<float>(level)) * Kit::ArtUnit;
    arc.order = FieldOrder::Shots;
    Kit::Animate(
        object,
        {.seconds = 0.1F, .loops = true, .tracks = {{object, Property::Alpha, Kit::Swing(1, 0.45F)}}});
    return arc;
}

}  // namespace

Template ArrowShot() { return HeroShot({"fx_arrow", {140, 32}, 0.7F}, {.speed = 8, .arc = 0.2F}); }

Template DaggerShot() { return HeroShot({"fx_dagger", {126, 36}, 0.65F}, {.speed = 9, .arc = 0.08F}); }

Template ShurikenShot() {
    return HeroShot({"fx_shuriken", {48, 48}, 0.75F, true}, {.speed = 8, .arc = 0.35F});
}

Template BulletShot() { return HeroShot({"fx_bullet", {154, 24}, 0.8F}, {.speed = 16}); }

Template BoltShot() {
    // One constant sets both the reach of the damage and the size of the burst, so what the player
    // sees matches what is hit.
    constexpr float BlastRadius = 0.85F;
    return HeroShot(
        {"fx_bolt", {150, 50}, 0.85F}, {.speed = 6, .arc = 0.15F, .blastRadius = BlastRadius}, [](int level) {
            // The diameter in art units: dividing by `ArtUnit` undoes the step to world units.
            // Half of it goes to the sparks.
            constexpr float Size = 2 * BlastRadius / Kit::ArtUnit;
            return Effect{Fx::Pop("fx_glow", Size, 0.3F, Palette::Shield.WithAlpha(0.6F)),
                          Fx::Wave(Size, 0.35F, Electric),
                          Fx::Burst("fx_spark", 4 + level, 46, Size / 2, {Electric, LevelColor(level)})};
        });
}

Template ChainLightning() {
    const auto hits = OneShotsByLevel("Hit", [](int level) {
        return Effect{Fx::Pop("fx_glow", 130, 0.3F, Palette::Shield), Fx::Pop("fx_spark", 90, 0.3F),
                      Fx::Burst("fx_spark", 1 + level, 34, 80, {Electric, Palette::PaleGold})};
    });
    return {"Lightning", [hits](SceneObject& root) {
                auto& lightning = root.Add<ZeusProjectile>();
                lightning._listOfHitTemplate = hits;
                // Arcs are added in level order, so that of level n is at index n - 1, like the
                // looks in `HeroShot`.
                for (int level = 1; level <= MaxCatLevel; ++level)
                    lightning._listOfArc.emplace_back(AddArc(root, level));
            }};
}

Template GreatArrow() { return MissileTemplate<ArcherUltimate>({"fx_arrow_great", {300, 80}}, 7, 0.35F); }

Template GreatShuriken() {
    return MissileTemplate<ArcherUltimate>({"fx_shuriken_great", {100, 100}, 0.75F, true}, 5, 0.28F);
}

Template GreatSpear() { return MissileTemplate<Spearultimate>({"fx_spear", {340, 70}}, 7, 0.35F); }

// This ultimate flies as an ordinary hero shot, run by `ArcherProjectile` and with a look for each
// level, not as one of the missiles.
Template GoldenDagger() {
    return HeroShot({"fx_dagger_gold", {200, 60}, 0.7F}, {.speed = 7, .arc = 0.5F}, HeavyImpact);
}

Template TracerShot() { return HeroShot({"fx_tracer", {316, 44}, 0.8F}, {.speed = 18}, HeavyImpact); }

ZeusUltimate& AddLightningField(SceneObject& hero) {
    // In world units at scale 1. Fully grown, the field reaches the far end of the road.
    constexpr float Radius = 0.72F;
    constexpr float DrawnRadius = 220;

    SceneObject& field = hero.AddChild("LightningField");
    // The scale sits on the field itself, above the ring, so a growing field takes its picture
    // along.
    field.SetScale(Zeus::RestingFieldScale);
    field.SetActive(false);
    field.Add<Body>(Body::Kind::Kinematic);
    field.Add<Collider>(Radius).meets = Layers::Named(ArcherProjectile::layerName);

    SceneObject& ring = field.AddChild("Ring");
    // The drawing's radius of 220 is brought to the collider's 0.72, so the ring shows the true
    // edge of the field. Change `Radius` and both follow.
    AddView(ring, "fx_lightning_field", Radius / DrawnRadius, FieldOrder::Effects);
    Kit::Animate(ring, {.seconds = 1.1F,
                        .tracks = {{ring, Property::Rotation, Curve::Ramp(0, 160)},
                                   {ring, Property::Alpha, {{0.5F, 1}, {1, 0.15F}}}}});
    return field.Add<ZeusUltimate>();
}

Template SeedShot() { return EnemyShot({"fx_seed", {100, 36}, 0.8F}, Color::Hex(0xB5E05A)); }

Template HexShot() { return EnemyShot({"fx_hex", {130, 50}, 0.8F}, Palette::Experience); }

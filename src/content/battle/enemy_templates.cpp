/*
 * Makes a template for each enemy look, whose builder puts a whole enemy together under an empty
 * root. `BuildEnemy` adds the aim point and the physics, then the component of the kind with its
 * tricks and health bar, and last the rig. The order matters, since later steps find earlier
 * children by index and read the type already stored. Once built, the rig's animation calls the
 * enemy's attack, and the enemy's hit and death events call the rig.
 */
#include "content/battle/enemy_templates.h"

#include "battle/animation_event_handler.h"
#include "battle/enemies/enemy_kinds.h"
#include "battle/enemies/summon_spawner.h"
#include "battle/shots/archer_projectile.h"
#include "content/battle/enemy_rig.h"
#include "content/battle/field.h"
#include "content/battle/shot_templates.h"
#include "content/battle/unit_parts.h"
#include "content/hud/damage_number.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_view.h"

namespace {

// Heights above the feet and the body's radius, in art units at scale 1.
constexpr float AimHeight = 125;
constexpr float BarHeight = 290;
constexpr float BodyRadius = 110;

/// What all the clones of all the kinds share.
struct SharedTemplates {
    Template damageNumber = DamageNumberTemplate();
    Template seed = SeedShot();
    Template hex = HexShot();
};

template <class Kind> Enemy& AddShooter(SceneObject& root, const Template& shot) {
    auto& shooter = root.Add<Kind>();
    shooter._projectileTemplate = shot;
    // Child 1 is the "Aim" object, the second that `BuildEnemy` adds. A child put in before it
    // would move the point that shots leave from.
    shooter._attackPoint = root.Child(1);
    return shooter;
}

Enemy& AddKind(SceneObject& root, EnemyType type, const SharedTemplates& shared) {
    switch (type) {
        case EnemyType::Bat: return root.Add<Bat>();
        case EnemyType::MiniSpider: return root.Add<MiniSpider>();
        case EnemyType::Orc: return root.Add<Orc>();
        case EnemyType::Skeleton: return root.Add<Skeleton>();
        case EnemyType::Spider: return root.Add<Spider>();
        case EnemyType::OldGoblin: return AddShooter<OldGoblin>(root, shared.hex);
        case EnemyType::Plant: return AddShooter<Plant>(root, shared.seed);
        // Kinds without a class of their own are told apart only by the `_myType` that is set
        // afterwards.
        default: return root.Add<Enemy>();
    }
}

void AddTricks(Enemy& enemy) {
    using enum EnemyType;
    const auto splitsInto = [&](int count, EnemyType kind) {
        enemy._divideCount = count;
        enemy._divideType = kind;
    };
    const auto summons = [&](int count, EnemyType kind, EnemyType kindWhenHurt, float everySeconds) {
        auto& spawner = enemy.Object().Add<SummonSpawner>();
        spawner._amount = count;
        spawner._enemyType = kind;
        spawner.enemyType2 = kindWhenHurt;
        spawner._cooldown = everySeconds;
    };

    // In this function `Spider`, `Orc` and the like name values of `EnemyType` and hide the
    // classes that `AddKind` uses.
    switch (enemy._myType) {
        case Spider: return splitsInto(2, MiniSpider);
        case Golem: return splitsInto(2, MiniGolem);
        case IceGolem: return splitsInto(3, MiniIceGolem);
        // Two at a time with a cooldown of 6: rats first, mini bats as the second kind.
        case RatBoss: return summons(2, Rat, MiniBat, 6);
        case GrimReaperParent: return summons(2, MiniGrimReaper, Ghost, 6);
        case WereWolfParent: return summons(2, MiniWereWolf, WinterWolf, 6);
        case Orc:
        case WereWolf:
        case Yeti: enemy._berserk = true; return;
        default: return;
    }
}

void AddHealthBar(Enemy& enemy, const EnemyLook& look) {
    // The fixed 40 keeps a small enemy's bar readable: scale 1 gives a width of 130, scale 0.4
    // still gives 76.
    const Vec2 size{40 + 90 * look.scale, 26};
    SceneObject& holder =
        enemy.Object().AddChild("HealthBar", Vec2{0, BarHeight * look.scale * Kit::ArtUnit});
    // Not multiplied by the look's scale, which is already in the bar's width and height above the
    // feet.
    holder.SetScale(Kit::ArtUnit);
    enemy._healthBarBg = Kit::Panel(holder, "ui_bar", Rect::At({0, 0}, size), Palette::Ink);
    // Smaller by 10 both ways, so the dark bar behind shows as a rim.
    enemy._healthBarIMG = Kit::Panel(holder, "ui_bar", Rect::At({0, 0}, size - 10.0F), Palette::Enemy);
    for (const auto& image : {enemy._healthBarBg, enemy._healthBarIMG}) {
        image->order = FieldOrder::HealthBars;
        // Keeps the rounded border in proportion: 26 / 40 = 0.65 for the back, 16 / 40 = 0.4 for
        // the fill.
        image->style.borderScale = image->Object().Size().y / 40;
    }
}

void BuildEnemy(SceneObject& root, const EnemyLook& look, const SharedTemplates& shared) {
    const float unit = look.scale * Kit::ArtUnit;
    SceneObject& rotator = root.AddChild("Rotator");
    SceneObject& aim = root.AddChild("Aim", Vec2{0, AimHeight * unit});
    aim.layer = Layers::Named(ArcherProjectile::layerName);
    root.Add<Body>(Body::Kind::Dynamic);
    aim.Add<Collider>(BodyRadius * unit);
    // A square that just encloses the round collider, 220 art units wide at scale 1.
    root.Add<SightSensor>().area = Box::Around(aim.LocalPosition(), Vec2{2 * BodyRadius * unit});

    Enemy& enemy = AddKind(root, look.type, shared);
    // `AddTricks` chooses by this field, so it must be set before that call.
    enemy._myType = look.type;
    enemy._centerPoint = root;
    enemy._damageTextTemplate = shared.damageNumber;
    AddTricks(enemy);
    AddHealthBar(enemy, look);

    // Walking mirrors the rotator, so the model is mirrored once more to stand as it was drawn.
    rotator.SetScale({-1, 1});
    EnemyRig& rig = AddEnemyRig(rotator, look, Vec2{-1, 1} * Kit::ArtUnit, StrikeRelay(rotator));
    rig.Object().Add<AnimationEventHandler>().OnAttack.Add(&enemy, &Enemy::Attack);
    // Takes the sprites of the figure only, which leaves the shadow out of the enemy's list.
    for (SpriteView* part : rig.figure->FindAll<SpriteView>())
        enemy._visualSpriteRendererList.emplace_back(part);
    enemy.HitEvent.Add(&rig, &EnemyRig::Flinch);
    enemy.DeathEvent.Add(&rig, &EnemyRig::Vanish);
    SortByHeight(root, rig.Object());
}

}  // namespace

std::vector<EnemyTemplateInfo> EnemyTemplates() {
    const SharedTemplates shared;
    std::vector<EnemyTemplateInfo> templates;
    // The builders outlive this function. They refer to the looks, so `EnemyLooks` must return a
    // list that lasts, but they copy `shared`, which is a local.
    for (const EnemyLook& look : EnemyLooks())
        templates.push_back({look.type, {std::string{NameOf(look.type)}, [&look, shared](SceneObject& root) {
                                             BuildEnemy(root, look, shared);
                                         }}});
    return templates;
}

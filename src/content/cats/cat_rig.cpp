/*
 * Builds a cat from separate joints, so that it can breathe, strike and cheer. `AddCatRig`
 * assembles the parts, sets the level and then makes three clips whose tracks point at those
 * parts. Every trim is built whatever the level and noted in the rig, so `SetLevel` can change the
 * cat later by showing, hiding and tinting alone. The parts are added from back to front.
 */
#include "content/cats/cat_rig.h"

#include "content/kit/joint.h"
#include "content/kit/motion.h"
#include "platform/base/random.h"

namespace {

using enum Property;

/// The moving parts of a cat.
struct Skeleton {
    Ref<SceneObject> body, cape, tail, freeArm, head, arm;
    // These share one place on the head, and the clips show one in place of another.
    Ref<SceneObject> calmFace, fierceFace, happyFace;
};

/// Out to `peak` and back twice, the way a long clip holds two breaths.
Curve Twice(float rest, float peak, float late = 0) {
    // `late` delays the inner keys, so head and cape follow the body: with 0.04 they fall at 0.04,
    // 0.29, 0.54 and 0.79. It has to stay below 0.25, or the last of them would pass the end at 1.
    // Starting and ending at `rest` lets the loop join.
    return {{late, rest}, {0.25F + late, peak}, {0.5F + late, rest}, {0.75F + late, peak}, {1, rest}};
}

/// Shows `face` in place of the calm one between two moments of the clip.
void PullFace(Clip& clip, const Skeleton& cat, Ref<SceneObject> face, float from, float to) {
    const auto window = [&](float outside, float inside) {
        // The steps switch at once, without blending. Both tracks use the same two moments with
        // opposite values, so one face goes exactly as the other comes. `from` has to be above 0,
        // where the first key is.
        return Curve{{0, outside}, {from, inside, Ease::Step}, {to, outside, Ease::Step}};
    };
    clip.tracks.push_back({cat.calmFace, Active, window(1, 0)});
    clip.tracks.push_back({face, Active, window(0, 1)});
}

Clip Idle(const Skeleton& cat) {
    // Each cat draws its own length and starting point, so a row of them does not breathe in step.
    Clip clip{.seconds = CosmeticRandom().Float(2.6F, 3),
              .loops = true,
              .tracks = {{cat.body, ScaleX, Twice(1, 1.03F)},
                         {cat.body, ScaleY, Twice(1, 0.96F)},
                         {cat.head, Y, Twice(0, -3, 0.04F)},
                         {cat.tail, Rotation, Twice(-10, 10)},
                         {cat.freeArm, Rotation, Twice(0, 10)},
                         {cat.cape, ScaleX, Twice(1, 1.04F, 0.04F)}},
              .startAt = CosmeticRandom().Float(0, 0.9F)};
    // A twentieth of the clip, about 0.14 seconds, so the happy face only flashes by.
    PullFace(clip, cat, cat.happyFace, 0.9F, 0.95F);
    return clip;
}

Clip Attack(const Skeleton& cat, Strike strike, Action onStrike) {
    constexpr float WoundUp = 0.2F;
    constexpr float Struck = 0.27F;
    constexpr float Settled = 0.55F;
    // Every part winds up, strikes and settles at the same three moments. The blow itself takes
    // only 0.07 of the clip, and from 0.55 on the cat rests until the loop starts again.
    const auto blow = [](float rest, float woundUp, float struck) {
        return Curve{{0, rest}, {WoundUp, woundUp}, {Struck, struck, Ease::OutQuad}, {Settled, rest}};
    };
    // A swinging arm goes back to 15 and then through to -45. A recoiling one stays raised, from
    // 22 to 30, and is pushed back by 10 instead. The X track of a swing is constant, so the arm
    // stays on its joint.
    Clip clip{.loops = true,
              .tracks = {{cat.body, ScaleX, blow(1, 1.08F, 0.94F)},
                         {cat.body, ScaleY, blow(1, 0.9F, 1.1F)},
                         {cat.body, Y, blow(0, 0, 12)},
                         {cat.tail, Rotation, blow(0, -12, 16)},
                         {cat.arm, Rotation, strike == Strike::Swing ? blow(0, 15, -45) : blow(0, 22, 30)},
                         {cat.arm, X, strike == Strike::Recoil ? blow(0, 4, -10) : Curve::Constant(0)}},
              .speedParameter = "AttackSpeed"};
    // The event uses the same `Struck` as the curves, so the hit comes when the arm arrives;
    // retiming the blow moves both. Without an action, no event is added.
    if (onStrike) clip.events.push_back({Struck, std::move(onStrike)});
    PullFace(clip, cat, cat.fierceFace, 0.01F, 0.8F);
    return clip;
}

Clip Cheer(const Skeleton& cat) {
    Clip clip{.seconds = 0.6F,
              .tracks = {{cat.body, ScaleY, {{0, 1}, {0.15F, 0.86F}, {0.4F, 1.1F}, {0.8F, 0.94F}, {1, 1}}},
                         {cat.body, Y, {{0.15F, 0}, {0.45F, 36, Ease::OutQuad}, {0.75F, 0, Ease::InQuad}}},
                         {cat.arm, Rotation, Kit::Swing(0, 22)},
                         {cat.freeArm, Rotation, Kit::Swing(0, -30)}},
              .next = "Idle"};
    // Ends just before the clip does, so the calm face is back when "Idle" follows.
    PullFace(clip, cat, cat.happyFace, 0.01F, 0.99F);
    return clip;
}

SceneObject& AddPart(const Kit::Joint& parent, const Sprite& sprite, Vec2 pivot) {
    const Kit::Joint part = parent.Limb(sprite.Name(), pivot);
    part.Wear(sprite);
    return part.object;
}

// Adds a part and notes it in the rig. A trim added by `AddPart` alone would be missed by
// `SetLevel` and show at every level.
SceneObject& AddTrim(CatRig& rig, const Kit::Joint& parent, std::string_view drawing, Vec2 pivot,
                     int fromLevel, bool takesLevelColor = false) {
    SceneObject& part = AddPart(parent, Sprite::Named(drawing), pivot);
    rig.trims.push_back({part.Get<SpriteView>(), fromLevel, takesLevelColor});
    return part;
}

void AddHead(CatRig& rig, Skeleton& cat, const Kit::Joint& body, const CatLook& look) {
    const Kit::Joint head = body.Limb("Head", {160, 225});
    cat.head = head.object;
    head.Wear(look.Fur("cat_head"));
    if (!look.marking.empty()) head.Wear(Sprite::Named(look.marking));
    // The faces take the head's own pivot, so they sit at its origin and turn with it.
    cat.calmFace = AddPart(head, Sprite::Named("cat_face"), head.pivot);
    cat.fierceFace = AddPart(head, Sprite::Named("cat_face_attack"), head.pivot);
    cat.happyFace = AddPart(head, Sprite::Named("cat_face_happy"), head.pivot);
    cat.fierceFace->SetActive(false);
    cat.happyFace->SetActive(false);
    AddPart(head, look.Gear("hat"), head.pivot);
    AddTrim(rig, head, "trim_crown", head.pivot, CrownLevel);
}

void AddWeaponArm(CatRig& rig, Skeleton& cat, const Kit::Joint& body, const CatLook& look) {
    const bool inFront = look.HoldsWeaponInFront();
    // The gold trim goes on before the arm if the weapon is held in front, so that the shield
    // covers it, and after the arm otherwise. Arm and weapon are worn by one joint, so they move
    // as one.
    if (inFront) AddTrim(rig, body, "trim_gold", GroundPoint, GoldLevel);
    const Kit::Joint arm = body.Limb("Arm", {198, 246});
    cat.arm = arm.object;
    arm.Wear(inFront ? look.Fur("cat_arm") : look.Gear("weapon"));
    arm.Wear(inFront ? look.Gear("weapon") : look.Fur("cat_arm"));
    if (!inFront) AddTrim(rig, body, "trim_gold", GroundPoint, GoldLevel);
}

Skeleton Assemble(CatRig& rig, const CatLook& look) {
    const Kit::Joint ground{rig.Object(), GroundPoint};
    // Worn by the ground and not by the body, so the shadow stays put while the cat breathes or
    // jumps.
    ground.Wear(Sprite::Named("shadow"));

    Skeleton cat;
    const Kit::Joint body = ground.Limb("Body");
    cat.body = body.object;
    SceneObject& aura = AddTrim(rig, body, "trim_aura", {160, 170}, CrownLevel);
    Kit::Animate(aura, Kit::Spin(aura, 9));
    cat.cape = AddTrim(rig, body, "trim_cape", {160, 225}, CapeLevel, true);
    cat.tail = AddPart(body, look.Fur("cat_tail"), {122, 276});
    // A joint beside cape and tail, not the body itself, so fur and outfit take their place in the
    // order, over those two and under the free arm.
    const Kit::Joint torso = body.Limb("Torso");
    torso.Wear(look.Fur("cat_body"));
    torso.Wear(look.Gear("outfit"));
    cat.freeArm = AddPart(body, look.FreeArm(), {120, 232});
    // Worn from level 1, so it never hides; it is a trim only to have its colour set with the
    // level.
    AddTrim(rig, body, "trim_scarf", GroundPoint, 1, true);
    AddHead(rig, cat, body, look);
    AddWeaponArm(rig, cat, body, look);
    return cat;
}

}  // namespace

void CatRig::SetLevel(int level) const {
    for (const Trim& trim : trims) {
        // At level 3, for example, scarf, cape and gold show, while aura and crown are hidden.
        trim.view->Object().SetActive(level >= trim.fromLevel);
        if (trim.takesLevelColor) trim.view->color = LevelColor(level);
    }
}

CatRig& AddCatRig(SceneObject& parent, ItemType type, int level, float scale, Action onStrike) {
    // Comes first because it throws for a kind that is no cat, before anything has been added to
    // `parent`.
    const CatLook& look = LookOf(type);
    SceneObject& model = parent.AddChild("Cat");
    model.SetScale(scale);
    auto& rig = model.Add<CatRig>();
    const Skeleton cat = Assemble(rig, look);
    // Has to follow `Assemble`, which fills the list of trims that this goes through.
    rig.SetLevel(level);
    model.Add<Animator>()
        .AddState("Idle", Idle(cat))
        .AddState("Attack", Attack(cat, look.strike, std::move(onStrike)))
        .AddState("Cheer", Cheer(cat));
    return rig;
}

/*
 * Turns a list of drawings into a jointed enemy model that can walk, strike, flinch and vanish.
 * `AddEnemyRig` hangs the parts on one figure while `AddMotion` gives them tracks in the walking
 * and the striking clip, with curves from one shared `Moves`. The finished clips go to an animator
 * on the same object as the rig. On its first frame the rig notes its scale at rest, which its
 * entrance and its flinches return to.
 */
#include "content/battle/enemy_rig.h"

#include "content/battle/field.h"
#include "content/cats/cat_looks.h"
#include "content/kit/joint.h"
#include "content/kit/motion.h"
#include "platform/base/random.h"
#include "platform/timing/tween.h"
#include "platform/ui/canvas.h"

#include <array>

namespace {

using enum Property;

constexpr Color Shade = Color::Hex(0x2A2448);
/// In art units: how far behind its true place a newcomer is first seen.
constexpr float ShadeDepth = 80;
constexpr float ShadeSeconds = 0.9F;

// Key times are shares of a clip. In the attack clip of 1.2 seconds the wind-up ends at 0.42 s and
// the blow lands at 0.54 s, which is also when the strike event fires.
constexpr float WoundUp = 0.35F;
constexpr float Struck = 0.45F;

Curve Blow(float rest, float woundUp, float struck) {
    return {{0, rest}, {WoundUp, woundUp}, {Struck, struck, Ease::InQuad}, {0.8F, rest}};
}

/// Between `low` and `high`, `times` over in one clip.
Curve Beat(float low, float high, int times) {
    std::vector<Curve::Key> keys;
    // For `times` = 2 the keys lie at 0, 0.25, 0.5, 0.75 and 1 and read low, high, low, high, low.
    // The curve ends on the value it began with, so it loops without a jump. `times` must be at
    // least 1.
    for (int i = 0; i <= times * 2; ++i)
        keys.push_back({static_cast<float>(i) / static_cast<float>(times * 2), i % 2 == 0 ? low : high});
    return Curve{std::move(keys)};
}

bool IsAirborne(Gait gait) { return gait == Gait::Fly || gait == Gait::Float; }

float StrideSeconds(const EnemyLook& look) {
    const float seconds = IsAirborne(look.gait) ? 1.2F : look.gait == Gait::Heavy ? 0.8F : 0.52F;
    // A mini walker takes 0.52 / 1.4, about 0.37 seconds, for a stride.
    return look.IsMini() ? seconds / 1.4F : seconds;
}

SceneObject& AddPart(const Kit::Joint& figure, const EnemyPart& part, const EnemyLook& look) {
    // Only the place is reflected across the figure's box. The joint keeps the pivot as drawn,
    // because its negative x scale flips the drawings about it.
    const Vec2 place{part.mirrored ? FigureBox.x - part.pivot.x : part.pivot.x, part.pivot.y};
    const float side = part.mirrored ? -1 : 1;
    const Kit::Joint joint{figure.Limb(std::string{part.drawing}, place).object, part.pivot};
    joint.object.SetScale(Vec2{side, 1} * (part.limb == Limb::Head && look.IsMini() ? 1.15F : 1));
    // A rest angle of 30 becomes a rotation of -30, or of 30 on a mirrored part, so that a pair
    // leans symmetrically.
    joint.object.SetRotation(-part.restAngle * side);

    if (!part.gearBehind.empty()) joint.Wear(Sprite::Named(part.gearBehind));
    joint.Wear(Sprite::Named(part.drawing).Tinted(look.tint));
    for (const std::string_view gear : part.gear) joint.Wear(Sprite::Named(gear));
    return joint.object;
}

template <class Make> std::array<Curve, 2> BothSides(Make make) { return {make(1.0F), make(-1.0F)}; }

/// Every curve that an enemy moves by. They are made once, so that a crowd's clones read the same keys.
struct Moves {
    Curve nod = Beat(-4, 4, 1);
    Curve wag = Beat(10, -10, 1);
    /// By `EnemyPart::mirrored`: the legs of a pair lift half a stride apart.
    std::array<Curve, 2> step{Step(0), Step(0.5F)};
    Curve spiderStep = Beat(-8, 8, 1);
    /// The middle pair of a spider's legs steps against the other two.
    Curve middleSpiderStep = Beat(8, -8, 1);
    Curve armSwing = Beat(8, -8, 1);
    Curve fistSwing = Beat(6, -6, 1);
    /// These three by `EnemyPart::mirrored` too.
    std::array<Curve, 2> armBlow = BothSides([](float side) { return Blow(0, 20 * side, -45 * side); });
    std::array<Curve, 2> fistBlow = BothSides([](float side) { return Blow(0, 60 * side, -10 * side); });
    // Four beats to a clip make 0.3 seconds a beat, both in a full-sized flier's stride and in the
    // attack, which last 1.2 seconds each.
    std::array<Curve, 2> flap = BothSides([](float side) { return Beat(-22 * side, 22 * side, 4); });
    Curve hover = Beat(-8, 8, 1);
    // Peaks at 0.25 and 0.75 of the stride, just when one leg of a pair and then the other is at
    // its highest.
    Curve trot = Beat(0, 6, 2);
    Curve lunge = Blow(0, 22, -46);
    Curve squash = Blow(1, 1.08F, 0.88F);

    static const Moves& Shared() {
        static const Moves moves;
        return moves;
    }

private:
    static Curve Step(float lifts) { return {{lifts, -3}, {lifts + 0.25F, 8}, {lifts + 0.5F, -3}}; }
};

void AddMotion(Clip& move, Clip& attack, SceneObject& object, const EnemyPart& part) {
    const Moves& moves = Moves::Shared();
    const std::size_t side = part.mirrored ? 1 : 0;
    switch (part.limb) {
        case Limb::Body: break;
        case Limb::Head: move.tracks.push_back({object, Rotation, moves.nod}); break;
        case Limb::Tail: move.tracks.push_back({object, Rotation, moves.wag}); break;
        case Limb::Leg: move.tracks.push_back({object, Y, moves.step[side]}); break;
        case Limb::SpiderLeg:
            // A rest angle of less than 10 degrees either way marks the middle pair.
            move.tracks.push_back(
                {object, Rotation,
                 std::abs(part.restAngle) < 10 ? moves.middleSpiderStep : moves.spiderStep});
            break;
        case Limb::Arm:
            move.tracks.push_back({object, Rotation, moves.armSwing});
            attack.tracks.push_back({object, Rotation, moves.armBlow[side]});
            break;
        case Limb::Fist:
            move.tracks.push_back({object, Rotation, moves.fistSwing});
            attack.tracks.push_back({object, Rotation, moves.fistBlow[side]});
            break;
        case Limb::Wing:
            for (Clip* clip : {&move, &attack}) clip->tracks.push_back({object, Rotation, moves.flap[side]});
    }
}

}  // namespace

void EnemyRig::OnFirstFrame() {
    // Must be read before either entrance below shrinks the object.
    _restScale = Object().Scale();
    Tween::Fade(Object().Get<CanvasGroup>(), 1, 0.3F);
    if (Object().Position().y > SpawnHeight - 0.1F) return LeaveShade();

    Object().SetScale(_restScale * 0.2F);
    Tween::Scale(Object(), _restScale, 0.3F).EaseBy(Ease::OutBack);
}

void EnemyRig::LeaveShade() const {
    Object().SetLocalPosition({0, ShadeDepth * Kit::ArtUnit});
    Tween::MoveLocal(Object(), {0, 0}, ShadeSeconds);
    Object().SetScale(_restScale * 0.75F);
    Tween::Scale(Object(), _restScale, ShadeSeconds);
    // The kind's tint is part of the sprite itself, so fading the view's colour to white does not
    // wash it out.
    for (SpriteView* part : figure->FindAll<SpriteView>()) {
        part->color = Shade;
        Tween::Tint(*part, Palette::White, ShadeSeconds * 0.7F).EaseBy(Ease::InQuad);
    }
}

// Starts from the rest scale and not the current one, so quick hits do not add up. Multiplying
// keeps the sign of a mirrored x.
void EnemyRig::Flinch() const {
    Object().SetScale(_restScale * Vec2{1.15F, 0.85F});
    Tween::Scale(Object(), _restScale, 0.16F);
}

// The figure is cut loose first, so that it need not go when the enemy does. The curve dips to
// -0.2, which swells the figure to 1.2 times its size before it shrinks to nothing. The callback
// holds its own reference to the figure and does not need the rig.
void EnemyRig::Vanish() const {
    figure->SetParent(nullptr);
    Tween::Scale(*figure, 0, 0.22F)
        .EaseBy(Curve{{0, 0}, {0.35F, -0.2F}, {1, 1}})
        .OnComplete([remains = figure] { remains->Destroy(); });
}

EnemyRig& AddEnemyRig(SceneObject& parent, const EnemyLook& look, Vec2 scale, Action onStrike) {
    SceneObject& model = parent.AddChild("Model");
    model.SetScale(scale * look.scale);
    // Unseen until the fade that starts on the rig's first frame.
    model.Add<CanvasGroup>().alpha = 0;
    const Kit::Joint ground{model, GroundPoint};
    // Worn by the ground and not by the figure, so the shadow stays put when the figure bobs,
    // lunges or vanishes.
    ground.Wear(Sprite::Named("shadow"));
    const Kit::Joint figure = ground.Limb("Figure");

    const Moves& moves = Moves::Shared();
    Clip move{.seconds = StrideSeconds(look),
              .loops = true,
              .tracks = {{figure.object, Y, IsAirborne(look.gait) ? moves.hover : moves.trot}},
              .speedParameter = "Time",
              .startAt = CosmeticRandom().Float(0, 0.99F)};
    Clip attack{.seconds = 1.2F,
                .loops = true,
                .tracks = {{figure.object, Y, moves.lunge}, {figure.object, ScaleY, moves.squash}},
                .speedParameter = "Time"};
    if (onStrike) attack.events.push_back({Struck, std::move(onStrike)});
    // Fills both clips, so it has to come before they are moved into the animator.
    for (const EnemyPart& part : look.parts) AddMotion(move, attack, AddPart(figure, part, look), part);
    model.Add<Animator>().AddState("Move", std::move(move)).AddState("Attack", std::move(attack));

    auto& rig = model.Add<EnemyRig>();
    rig.figure = figure.object;
    return rig;
}

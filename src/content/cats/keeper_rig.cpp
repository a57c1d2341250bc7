/*
 * Builds the keeper from joints in the same figure box as the cats, and returns the animator that
 * moves it. After an idle loop come three attack clips, which are cheers: each shows the happy
 * face, moves its own set of parts and goes back to "Idle". Two small helpers give them their
 * common frame and timing.
 */
#include "content/cats/keeper_rig.h"

#include "content/cats/cat_looks.h"
#include "content/kit/joint.h"
#include "content/kit/motion.h"

Animator& AddKeeperRig(SceneObject& parent, float scale) {
    using enum Property;

    SceneObject& model = parent.AddChild("Keeper");
    model.SetScale(scale);
    const Kit::Joint ground{model, GroundPoint};
    ground.Wear(Sprite::Named("shadow"));

    const auto part = [](const Kit::Joint& on, const char* drawing, Vec2 pivot) {
        const Kit::Joint joint = on.Limb(drawing, pivot);
        joint.Wear(Sprite::Named(drawing));
        return joint;
    };
    const Kit::Joint body = ground.Limb("Body");
    // Added before the body, so the bell arm is behind it, while the free arm comes last and is in
    // front.
    SceneObject& bellArm = part(body, "keeper_arm", {196, 242}).object;
    part(body, "keeper_body", GroundPoint);
    const Kit::Joint head = part(body, "keeper_head", {160, 225});
    SceneObject& calmFace = part(head, "keeper_face", head.pivot).object;
    SceneObject& happyFace = part(head, "keeper_face_happy", head.pivot).object;
    happyFace.SetActive(false);
    SceneObject& freeArm = part(body, "keeper_arm_free", {126, 242}).object;

    // A large squad restarts these many times a second, so each gets to its point at once.
    const auto cheer = [&](std::vector<Track> tracks) {
        // Constant tracks hold the happy face for the whole clip, so a restart at any moment does
        // not make the face flicker.
        tracks.push_back({calmFace, Active, Curve::Constant(0)});
        tracks.push_back({happyFace, Active, Curve::Constant(1)});
        return Clip{.seconds = 0.45F, .tracks = std::move(tracks), .next = "Idle"};
    };
    // Reaches its peak after a quarter of the clip, about 0.11 seconds, and spends the rest coming
    // back.
    const auto flick = [](float peak) { return Curve{{0, 0}, {0.25F, peak, Ease::OutQuad}, {1, 0}}; };
    // The bell arm swings to -20, 8 and -16 before it rests, so the bell seems to ring to and fro.
    const Curve ring{{0, 0}, {0.2F, -20}, {0.45F, 8}, {0.7F, -16}, {1, 0}};

    // The first cheer rings the bell, the second adds a raised arm and a hop of 26 units, and the
    // third leaves the bell still and tilts the head.
    return model.Add<Animator>()
        .AddState("Idle", {.seconds = 1.5F,
                           .loops = true,
                           .tracks = {{body.object, ScaleY, Kit::Swing(1, 0.97F)},
                                      {head.object, Rotation, Kit::Sway(3)},
                                      {bellArm, Rotation, Kit::Sway(4)}}})
        .AddState("Attack_1", cheer({{bellArm, Rotation, ring}, {body.object, ScaleY, Kit::Swing(1, 1.05F)}}))
        .AddState(
            "Attack_2",
            cheer({{bellArm, Rotation, ring}, {freeArm, Rotation, flick(-50)}, {body.object, Y, flick(26)}}))
        .AddState("Attack_3", cheer({{freeArm, Rotation, flick(-50)}, {head.object, Rotation, flick(-6)}}));
}

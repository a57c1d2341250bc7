/*
 * Holds the table of how each kind of enemy is put together: a gait, a set of parts and, for some,
 * a tint. The functions ending in Parts list limbs with a drawing and a pivot, and most of them
 * pass the list through Paired to add mirrored twins. EnemyLooks joins it all into one table.
 * Related kinds share a function and differ in gear, tint or the number beside the type. Names are
 * kept as string views, so they must outlive the table, as the literals here do.
 */
#include "content/battle/enemy_looks.h"

#include "content/cats/cat_looks.h"

#include <algorithm>

namespace {

using Parts = std::vector<EnemyPart>;
using Gear = std::vector<std::string_view>;

/// Follows every part named `drawing` with its mirror image.
Parts Paired(const Parts& parts, const Gear& drawings) {
    // The order is kept, and each twin comes right after its original. The skeleton's four parts
    // become five: leg, mirrored leg, body, head, arm.
    Parts paired;
    for (EnemyPart part : parts) {
        paired.push_back(part);
        // `part` is a copy that has already been stored unmirrored, so the flag marks only the
        // twin.
        part.mirrored = true;
        if (std::ranges::find(drawings, part.drawing) != drawings.end()) paired.push_back(part);
    }
    return paired;
}

// Only the leg is paired. The arm stays single, and the headgear travels with the head.
Parts SkeletonParts(Gear headgear = {}) {
    return Paired({{Limb::Leg, "skeleton_leg", {144, 262}},
                   {Limb::Body, "skeleton_body", GroundPoint},
                   {Limb::Head, "skeleton_head", {160, 205}, std::move(headgear)},
                   {Limb::Arm, "skeleton_arm", {194, 218}}},
                  {"skeleton_leg"});
}

// The body has a pivot of its own instead of GroundPoint, as do the ghost's and the reaper's.
// These are the kinds that fly or float.
Parts BatParts() {
    return Paired({{Limb::Wing, "bat_wing", {120, 180}}, {Limb::Body, "bat_body", {160, 185}}}, {"bat_wing"});
}

Parts SpiderParts() {
    // Three legs share one pivot and differ in their rest angle, 28 degrees apart. Fields are
    // named so that the angle can be set without spelling out the gear that comes before it.
    const auto leg = [](float angle) {
        return EnemyPart{
            .limb = Limb::SpiderLeg, .drawing = "spider_leg", .pivot = {150, 238}, .restAngle = angle};
    };
    // All three legs carry the same drawing name, so one entry in the list below pairs them all
    // and gives six legs. The first one stays ahead of the body in the order, and the other two
    // come after it.
    return Paired({leg(30),
                   {Limb::Body, "spider_body", GroundPoint},
                   leg(2),
                   leg(-26),
                   {Limb::Head, "spider_head", {160, 250}}},
                  {"spider_leg"});
}

Parts PlantParts() {
    return Paired({{Limb::Leg, "plant_leg", {146, 268}},
                   {Limb::Arm, "plant_arm", {174, 240}},
                   {Limb::Body, "plant_body", GroundPoint},
                   {Limb::Head, "plant_head", {160, 205}}},
                  {"plant_leg", "plant_arm"});
}

// Gear for the body and for the head is separate, which lets the boss add a belly and a crown to
// the plain rat.
Parts RatParts(Gear bodyGear = {}, Gear headgear = {}) {
    return Paired({{Limb::Tail, "rat_tail", {128, 268}},
                   {Limb::Leg, "rat_leg", {142, 268}},
                   {Limb::Body, "rat_body", GroundPoint, std::move(bodyGear)},
                   {Limb::Head, "rat_head", {160, 220}, std::move(headgear)},
                   {Limb::Arm, "rat_arm", {194, 234}}},
                  {"rat_leg"});
}

Parts GhostParts(Gear gear = {}) { return {{Limb::Body, "ghost_body", {160, 180}, std::move(gear)}}; }

// The body and arm drawings come from the caller, but the pivots are fixed, so any drawing passed
// in must fit the same joints. The arm is not paired, whichever drawing it uses.
Parts GoblinParts(std::string_view body, std::string_view arm, Gear headgear = {}) {
    return Paired({{Limb::Leg, "goblin_leg", {142, 266}},
                   {Limb::Body, body, GroundPoint},
                   {Limb::Head, "goblin_head", {160, 215}, std::move(headgear)},
                   {Limb::Arm, arm, {196, 228}}},
                  {"goblin_leg"});
}

Parts WolfParts() {
    // Pairing goes by the exact drawing name: `wolf_leg` gets a twin and `wolf_hindleg` does not.
    return Paired({{Limb::Leg, "wolf_hindleg", {72, 252}},
                   {Limb::Leg, "wolf_leg", {140, 262}},
                   {Limb::Body, "wolf_body_fours", GroundPoint},
                   {Limb::Head, "wolf_head", {160, 215}, {"wolf_face"}}},
                  {"wolf_leg"});
}

// A face passed in replaces the default one, so a caller that only wants to add to it must name
// `wolf_face` again, as the scarred parent does.
Parts WereWolfParts(Gear face = {"wolf_face"}, std::string_view mane = {}) {
    return Paired({{Limb::Tail, "wolf_tail", {126, 262}},
                   {Limb::Leg, "wolf_leg", {140, 262}},
                   {Limb::Body, "wolf_body", GroundPoint, {"wolf_shorts"}},
                   {Limb::Arm, "wolf_arm", {198, 220}},
                   {Limb::Head, "wolf_head", {160, 215}, std::move(face), mane}},
                  {"wolf_leg", "wolf_arm"});
}

// The growth on the body is what sets the stone golem apart from the ice one, together with the
// tint.
Parts GolemParts(std::string_view growth) {
    return Paired({{Limb::Leg, "golem_leg", {134, 262}},
                   {Limb::Body, "golem_body", GroundPoint, {growth}},
                   {Limb::Head, "golem_head", {160, 140}, {"golem_face"}},
                   {Limb::Fist, "golem_arm", {240, 160}}},
                  {"golem_leg", "golem_arm"});
}

Parts MantisParts() {
    return Paired({{Limb::Leg, "mantis_leg", {148, 258}},
                   {Limb::Body, "mantis_body", GroundPoint},
                   {Limb::Head, "mantis_head", {160, 195}},
                   {Limb::Arm, "mantis_arm", {178, 212}}},
                  {"mantis_leg", "mantis_arm"});
}

Parts YetiParts() {
    // The arms come before the head here, while the golem's come after it. Both use the Fist limb
    // where other kinds have an Arm.
    return Paired({{Limb::Leg, "yeti_leg", {136, 268}},
                   {Limb::Body, "yeti_body", GroundPoint},
                   {Limb::Fist, "yeti_arm", {220, 164}},
                   {Limb::Head, "yeti_head", {160, 195}}},
                  {"yeti_leg", "yeti_arm"});
}

// Nothing is mirrored, so the list is returned as it stands, with a single arm.
Parts ReaperParts(Gear gear = {}, std::string_view flames = {}) {
    return {{Limb::Body, "reaper_body", {160, 200}, std::move(gear), flames},
            {Limb::Head, "reaper_head", {160, 205}},
            {Limb::Arm, "reaper_arm", {196, 212}}};
}

}  // namespace

const std::vector<EnemyLook>& EnemyLooks() {
    using enum EnemyType;
    using enum Gait;
    // Named because both the full-sized kind and its smaller or larger kin use them, so a change
    // here recolours the whole family.
    constexpr Color Stone = Color::Hex(0xB9A898);
    constexpr Color Ice = Color::Hex(0xA8E4FF);
    constexpr Color Pelt = Color::Hex(0xA5826E);

    // Built on the first call and kept for the rest of the program, so references into it stay
    // valid. Small kinds reuse the parts of their larger kin: MiniGolem has 0.4 where Golem has 1.
    // An entry without a colour keeps the default tint, and the two ghosts use an alpha of 0.85 to
    // show through a little.
    static const std::vector<EnemyLook> looks{
        {Skeleton, 0.6F, Walk, SkeletonParts()},
        {Bat, 0.6F, Fly, BatParts()},
        {Spider, 0.6F, Walk, SpiderParts()},
        {Plant, 0.65F, Walk, PlantParts()},
        {MiniSpider, 0.4F, Walk, SpiderParts(), Color::Hex(0xFFC8E0)},
        {MiniBat, 0.4F, Fly, BatParts(), Color::Hex(0xFFA8C0)},
        {Skelet2, 0.65F, Walk, SkeletonParts({"skeleton_helm"}), Color::Hex(0xA8D8F0)},
        {Rat, 0.55F, Walk, RatParts()},
        {Ghost, 0.6F, Float, GhostParts(), Color::Hex(0xFFFFFF, 0.85F)},
        {Ghost2, 0.65F, Float, GhostParts({"ghost_chain"}), Color::Hex(0xB8FFD0, 0.85F)},
        {Goblin, 0.6F, Walk, GoblinParts("goblin_body", "goblin_arm")},
        {WinterWolf, 0.65F, Walk, WolfParts(), Color::Hex(0xDCEEFF)},
        {Golem, 1, Heavy, GolemParts("golem_moss"), Stone},
        {Orc, 0.95F, Heavy, GoblinParts("goblin_body_wide", "goblin_arm_cleaver", {"goblin_jaw"}),
         Color::Hex(0xC4E4FF)},
        {WereWolf, 0.7F, Walk, WereWolfParts(), Pelt},
        {Mantis, 0.7F, Walk, MantisParts()},
        {Yeti, 1, Heavy, YetiParts()},
        {IceGolem, 1, Heavy, GolemParts("golem_icicles"), Ice},
        {GrimReaper, 0.7F, Float, ReaperParts()},
        {OldGoblin, 0.6F, Walk, GoblinParts("goblin_body", "goblin_arm_cane", {"goblin_beard"}),
         Color::Hex(0xF0E4D0)},
        {RatBoss, 1.05F, Heavy, RatParts({"rat_belly"}, {"rat_crown"})},
        {MiniGolem, 0.4F, Walk, GolemParts("golem_moss"), Stone},
        {MiniIceGolem, 0.4F, Walk, GolemParts("golem_icicles"), Ice},
        {MiniGrimReaper, 0.4F, Float, ReaperParts()},
        {GrimReaperParent, 1.15F, Float, ReaperParts({"reaper_hem"}, "reaper_flames")},
        {WereWolfParent, 1.15F, Heavy, WereWolfParts({"wolf_face", "wolf_scar"}, "wolf_mane"), Pelt},
        {MiniWereWolf, 0.4F, Walk, WereWolfParts(), Pelt},
    };
    return looks;
}

/*
 * Describes particle effects as data and turns them into emitters. The Fx functions fill in
 * styles, and the rest attach them to an object, either to be played on demand or as templates
 * whose clones play once and vanish. AddEmitters is the step that both kinds share. Times in the
 * curves are fractions of a particle's life, so one shape fits any duration.
 */
#include "content/battle/effects.h"

#include "content/cats/cat_looks.h"
#include "platform/render/camera.h"
#include "platform/timing/tween.h"

// A pop of size 100 lasting 2 seconds starts at 50, reaches 100 after 0.6 seconds and ends at 110.
// It stays opaque for the first second and fades over the other.
ParticleStyle Fx::Pop(std::string_view sprite, float size, float seconds, Color color) {
    return {.sprite = Sprite::Named(sprite),
            .burst = 1,
            .life = {seconds},
            .size = {size},
            .sizeOverLife = {{0, 0.5F}, {0.3F, 1, Ease::OutQuad}, {1, 1.1F}},
            .alphaOverLife = {{0.5F, 1}, {1, 0}},
            .colors = {color}};
}

ParticleStyle Fx::Glow(float size, float seconds, Color color) {
    ParticleStyle glow = Pop("fx_glow", size, seconds, color);
    glow.glows = true;
    return glow;
}

ParticleStyle Fx::Wave(float size, float seconds, Color color) {
    ParticleStyle ring = Pop("fx_ring", size, seconds, color);
    // A wave of size 300 starts at 45 across, which is 0.15 of its full size.
    ring.sizeOverLife = Curve::Ramp(0.15F, 1, Ease::OutQuad);
    ring.alphaOverLife = {{0.3F, 1}, {1, 0}};
    return ring;
}

ParticleStyle Fx::Burst(std::string_view sprite, int count, float size, float reach,
                        std::vector<Color> colors) {
    // Under a steady drag a bit travels its speed divided by the drag before it stops. Multiplying
    // by the drag here cancels that out, so a reach of 50 gives speeds of 180 to 330 and distances
    // near 30 to 55.
    constexpr float Drag = 6;
    return {.sprite = Sprite::Named(sprite),
            .burst = count,
            .life = {0.35F, 0.55F},
            .speed = {reach * Drag * 0.6F, reach * Drag * 1.1F},
            .drag = Drag,
            .size = {size * 0.7F, size * 1.2F},
            .rotation = {0, 360},
            .spin = {-180, 180},
            .sizeOverLife = {{0.4F, 1}, {1, 0.2F}},
            .colors = std::move(colors)};
}

// The headings lie within 5 degrees of straight up. At 90 to 200 a second for 0.6 to 1 second, a
// bit climbs between 54 and 200.
ParticleStyle Fx::Rise(std::string_view sprite, int count, float size, Vec2 area, std::vector<Color> colors) {
    return {.sprite = Sprite::Named(sprite),
            .burst = count,
            .life = {0.6F, 1},
            .area = area,
            .speed = {90, 200},
            .heading = {85, 95},
            .size = {size * 0.7F, size * 1.15F},
            .sizeOverLife = {{0, 0}, {0.25F, 1, Ease::OutBack}},
            .colors = std::move(colors)};
}

// Level 1 gives a hit of size 102 with 2 sparks, and level 3 one of 126 with 4.
Effect Fx::Impact(int level) {
    const auto rank = static_cast<float>(level);
    ParticleStyle hit = Pop("fx_hit", 90 + 12 * rank, 0.2F);
    hit.rotation = {0, 360};
    return {hit, Burst("fx_spark", 1 + level, 36, 60 + 10 * rank, {Palette::PaleGold, LevelColor(level)})};
}

namespace {

// Each style becomes an emitter of its own on the same object. The effect must hold at least one,
// or there is no emitter to return.
Particles& AddEmitters(SceneObject& object, const Effect& effect, int order) {
    for (const ParticleStyle& style : effect) object.Add<Particles>(style).order = order;
    return object.Get<Particles>();
}

void MakeOneShot(SceneObject& root, const Effect& effect) {
    root.SetScale(Kit::ArtUnit);
    AddEmitters(root, effect, FieldOrder::Effects).destroysObject = true;
    // The sweep covers the emitters of children too, so what is to play with the root must be
    // attached before this point.
    for (Particles* emitter : root.FindAll<Particles>()) emitter->playsWhenShown = true;
}

/// An effect in the air with another one lying flat on the ground under it.
Template Arrival(std::string name, Effect inTheAir, Effect onTheGround) {
    return {std::move(name), [=](SceneObject& root) {
                // Goes in before MakeOneShot, which then sets it to play with the rest. The flat
                // scale turns a ring 300 across into an ellipse 300 by 126.
                AddEffect(root, "Ground", {0, 0}, onTheGround, FieldOrder::GroundEffects)
                    .Object()
                    .SetScale({1, 0.42F});
                MakeOneShot(root, inTheAir);
            }};
}

}  // namespace

Particles& AddEffect(SceneObject& parent, std::string name, Vec2 position, const Effect& effect, int order) {
    return AddEmitters(parent.AddChild(std::move(name), position), effect, order);
}

Template OneShot(std::string name, Effect effect) {
    return {std::move(name), [effect = std::move(effect)](SceneObject& root) { MakeOneShot(root, effect); }};
}

// Level 1 lands at index 0, the place where the shots look it up. `effect` is called once per
// level here, not when a template is cloned.
std::vector<Template> OneShotsByLevel(const std::string& name, const std::function<Effect(int)>& effect) {
    std::vector<Template> templates;
    for (int level = 1; level <= MaxCatLevel; ++level) templates.push_back(OneShot(name, effect(level)));
    return templates;
}

std::vector<ParticleInfo> FieldParticles() {
    const Color lilac = Color::Hex(0xE9DDFF);
    ParticleStyle swirl = Fx::Pop("fx_spawn", 250, 0.8F, Color::Hex(0x8878B8, 0.4F));
    // Over its life of 0.8 seconds this turns the swirl by 320 degrees.
    swirl.spin = {-400};
    return {
        {ParticleType::EnemyDeath,
         OneShot("EnemyDeath", {Fx::Burst("fx_puff", 6, 84, 80, {Palette::White, lilac}),
                                Fx::Burst("fx_star", 3, 38, 130, {Palette::Experience})})},
        {ParticleType::CatSpawn,
         Arrival("CatSpawn",
                 {Fx::Burst("fx_puff", 5, 70, 80), Fx::Rise("fx_star", 4, 40, {150, 120}, {Palette::Gold})},
                 {Fx::Wave(300, 0.45F, Palette::PaleGold)})},
        {ParticleType::EnemySpawn,
         Arrival("EnemySpawn", {Fx::Rise("fx_spark", 3, 34, {110, 30}, {Palette::Experience})}, {swirl})}};
}

void ShakeCamera(float strength) {
    // A shake ends where it began, so one that began in the middle of another would leave the view askew.
    // The camera has no other tween, and looking for its shake among all of them costs a crowd dearly.
    static Tween shake;
    shake.Kill();
    SceneObject& camera = Camera::Main()->Object();
    // Takes local zero as the camera's resting place, so any other local offset is lost with each
    // shake.
    camera.SetLocalPosition(Vec2{0});
    shake = Tween::Shake(camera, 0.3F, strength * Kit::ArtUnit, 24, 60);
}

/*
 * Builds one "Weather" object that holds a particle effect for each kind of weather. The effects
 * start from the common style of `Drift` and change only what sets them apart. `BuildWeather`
 * gives them to the controller under their kinds, together with a separate list that sets the
 * order in which the kinds come.
 */
#include "content/battle/weather.h"

#include "content/battle/effects.h"
#include "core/effects/wheather_controller.h"
#include "platform/scene/scenes.h"

namespace {

/// What a landscape window shows.
const Vec2 Sky{4400, 2600};

/// Specks that fade in and out anywhere in the sky, so that it fills at once and needs no edge.
ParticleStyle Drift(std::string_view sprite, float rate, ParticleStyle::Span life, ParticleStyle::Span size,
                    ParticleStyle::Span speed, ParticleStyle::Span heading, float alpha = 1) {
    return {.sprite = Sprite::Named(sprite),
            .rate = rate,
            .life = life,
            .area = Sky,
            .speed = speed,
            .heading = heading,
            .size = size,
            .alphaOverLife = {{0, 0}, {0.25F, alpha}, {0.7F, alpha}, {1, 0}}};
}

Effect Rain() {
    // A heading of 270 is straight down, so drops at 258 fall 12 degrees aslant. The rotation of
    // -12 tilts the drawing by the same angle; change the two together.
    ParticleStyle drops = Drift("fx_raindrop", 520, {0.35F, 0.5F}, {14, 20}, {1500, 1900}, {258}, 0.8F);
    drops.rotation = {-12};
    // With no speed, a ripple stays where it appears and only widens, from a fifth of its size to
    // the whole.
    ParticleStyle ripples = Drift("fx_ripple", 50, {0.6F}, {60, 100}, {0}, {0}, 0.7F);
    ripples.sizeOverLife = Curve::Ramp(0.2F, 1, Ease::OutQuad);
    return {ripples, drops};
}

Effect Snow() {
    // Larger, faster and fewer flakes seem closer than the others, which gives the snow depth.
    ParticleStyle near = Drift("fx_snowflake", 20, {3, 5}, {42, 60}, {130, 190}, {245, 275});
    near.spin = {-70, 70};
    return {Drift("fx_snowflake", 56, {3, 5}, {20, 28}, {70, 120}, {250, 280}, 0.85F), near};
}

Effect Wind() {
    ParticleStyle leaves = Drift("fx_leaf", 20, {2, 3}, {32, 52}, {320, 520}, {-28, -4});
    leaves.rotation = {0, 360};
    leaves.spin = {-320, 320};
    return {Drift("fx_wind", 12, {0.9F, 1.3F}, {260, 400}, {600, 800}, {-6, -2}, 0.7F), leaves};
}

Effect Fireflies() {
    ParticleStyle flies = Drift("fx_firefly", 26, {3, 5}, {36, 70}, {20, 55}, {0, 360});
    // Replaces the plain fade with two flashes, dimming to 0.35 between them.
    flies.alphaOverLife = {{0, 0}, {0.2F, 1}, {0.45F, 0.35F}, {0.7F, 1}, {1, 0}};
    flies.glows = true;
    return {flies};
}

Effect SunRays() {
    ParticleStyle rays = Drift("fx_light_ray", 1.3F, {5, 8}, {300, 380}, {6, 16}, {0}, 0.55F);
    // Without height, the area is a line, so all rays hang from the same level.
    rays.area = {Sky.x, 0};
    rays.rotation = {20};
    // At 1.3 rays a second the sky would take seconds to fill, so six are there from the start.
    rays.burst = 6;
    return {rays};
}

}  // namespace

void BuildWeather() {
    using enum WheatherType;

    SceneObject& sky = Scenes::NewObject("Weather");
    // Makes the sizes, speeds and areas above count in art units.
    sky.SetScale(Kit::ArtUnit);
    const auto add = [&](const char* name, const Effect& effect, float height = 0) -> Ref<Particles> {
        return AddEffect(sky, name, {0, height}, effect, FieldOrder::Weather);
    };

    auto& controller = sky.Add<WheatherController>();
    controller._particles = {{Rainy, add("Rain", Rain())},
                             {Snowy, add("Snow", Snow())},
                             {Windy, add("Wind", Wind())},
                             {FireFlies, add("Fireflies", Fireflies())},
                             // High enough that the rays' square upper ends stay out of sight.
                             {Rays, add("Rays", SunRays(), 680)}};
    // The order here is that of the chapters, and it is independent of the order of `_particles`.
    for (const WheatherType weather : {Rays, Rainy, Windy, Snowy, FireFlies})
        controller._list.push_back({.WheatherList = {weather}});
}

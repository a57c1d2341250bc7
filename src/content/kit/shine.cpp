/*
 * Makes the glows, sparks and entrances that decorate offers and results. The particle effects
 * differ only in the style they pass to Emitter, which restarts them whenever they are shown; the
 * sunburst is made of two pictures, one of them spinning.
 */
#include "content/kit/shine.h"

#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "platform/render/particles.h"

namespace Kit {

namespace {

SceneObject& Emitter(SceneObject& parent, std::string name, const Rect& rect, ParticleStyle style) {
    SceneObject& emitter = Group(parent, std::move(name), rect);
    emitter.Add<Particles>(std::move(style)).playsWhenShown = true;
    return emitter;
}

}  // namespace

SceneObject& Sunburst(SceneObject& parent, const Rect& rect, Color color) {
    SceneObject& burst = Group(parent, "Sunburst", rect);
    Panel(burst, "fx_glow", Rect::Stretched(rect.size * 0.1F), color);
    SceneObject& rays = Panel(burst, "fx_rays", Rect::Stretched(), color).Object();
    Animate(rays, Spin(rays, 24));
    return burst;
}

// Each spark grows from nothing to full size and back within its life, so none pops in or out.
// Headings of 60 to 120 degrees let them drift upwards.
SceneObject& Twinkle(SceneObject& parent, const Rect& rect, Color color, float perSecond) {
    return Emitter(parent, "Twinkle", rect,
                   {.sprite = Sprite::Named("fx_spark"),
                    .rate = perSecond,
                    .life = {0.6F, 1.1F},
                    .area = rect.size,
                    .speed = {10, 50},
                    .heading = {60, 120},
                    .size = {30, 64},
                    .sizeOverLife = Swing(0, 1),
                    .colors = {color, Palette::White}});
}

// Under steady drag a speed v carries a star about v / Drag far. A reach of 600 gives speeds of
// 1440 to 2640, and so 360 to 660 units of travel at most.
SceneObject& StarBurst(SceneObject& parent, const Rect& rect, float reach) {
    constexpr float Drag = 4;
    return Emitter(parent, "StarBurst", rect,
                   {.sprite = Sprite::Named("fx_star"),
                    .burst = 18,
                    .life = {0.5F, 0.8F},
                    .speed = {reach * Drag * 0.6F, reach * Drag * 1.1F},
                    .drag = Drag,
                    .size = {40, 80},
                    .rotation = {0, 360},
                    .spin = {-200, 200},
                    .colors = {Palette::Gold, Palette::PaleGold, Palette::White}});
}

// Starts 40 units above the top edge and wider than the column, so the pieces fall into view. A
// burst of 30 fills the air at once; then 22 a second, living 3 to 5 seconds, keep roughly 90
// aloft.
SceneObject& Confetti(SceneObject& parent) {
    return Emitter(
        parent, "Confetti", FromTop(0, -40, {0, 0}),
        {.sprite = Sprite::Named("fx_confetti"),
         .burst = 30,
         .rate = 22,
         .life = {3, 5},
         .area = {Column.x * 1.3F, 0},
         .speed = {300, 650},
         .heading = {250, 290},
         .size = {22, 38},
         .rotation = {0, 360},
         .spin = {-260, 260},
         .colors = {Palette::Gold, Palette::Health, Palette::Shield, Palette::Experience, Palette::Enemy}});
}

// The wait is part of the clip: a delay of 0.6 makes it 0.9 seconds long with the first key at two
// thirds. Until then the object is held at scale 0, and the pop itself takes 0.3 seconds whatever
// the delay.
void PopInAfter(SceneObject& object, float delay) {
    constexpr float PopSeconds = 0.3F;
    const float seconds = delay + PopSeconds;
    Animate(object, {.seconds = seconds,
                     .tracks = {{object, Property::Scale, {{delay / seconds, 0}, {1, 1, Ease::OutBack}}}}});
}

}  // namespace Kit

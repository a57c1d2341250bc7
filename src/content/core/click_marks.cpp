/*
 * Hands the click effect the canvas to draw on and a template whose dresser puts two particle
 * bursts on the same object. A mark plays when it is shown and destroys its object at the end.
 */
#include "content/core/click_marks.h"

#include "content/kit/palette.h"
#include "content/stage.h"
#include "core/effects/click_effect.h"
#include "platform/render/particles.h"

namespace {

void DressClickMark(SceneObject& mark) {
    // A single sprite that grows from a quarter of its 200 to full size, 50 to 200, while it fades
    // out over 0.32 s.
    mark.Add<Particles>(ParticleStyle{.sprite = Sprite::Named("fx_ring"),
                                      .burst = 1,
                                      .life = {0.32F},
                                      .size = {200},
                                      .sizeOverLife = Curve::Ramp(0.25F, 1, Ease::OutQuad),
                                      .alphaOverLife = Curve::Ramp(1, 0, Ease::InQuad)})
        .playsWhenShown = true;

    auto& stars = mark.Add<Particles>(ParticleStyle{.sprite = Sprite::Named("fx_star"),
                                                    .burst = 6,
                                                    .life = {0.3F, 0.45F},
                                                    .speed = {480, 700},
                                                    .drag = 5,
                                                    .size = {40, 56},
                                                    .spin = {-300, 300},
                                                    .sizeOverLife = Curve::Ramp(1, 0.3F),
                                                    .colors = {Palette::Gold, Palette::PaleGold}});
    stars.playsWhenShown = true;
    // The stars end the object because they live longest, up to 0.45 s; the ring is gone after
    // 0.32 s and would cut them off.
    stars.destroysObject = true;
}

}  // namespace

void BuildClickMarks(Stage& stage) {
    auto& clicks = stage.managers.Add<ClickEffect>();
    clicks._canvas = stage.effects;
    clicks._clickTemplate = Template{"ClickMark", DressClickMark};
}

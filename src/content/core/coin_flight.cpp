/*
 * Sets up the coin spawner with a template for its coins, the point they fly to, the canvas they
 * fly on and the animator that answers them. Its two particle effects are children of the target,
 * so they stay on the icon wherever it is laid out.
 */
#include "content/core/coin_flight.h"

#include "content/kit/widgets.h"
#include "content/stage.h"
#include "core/effects/coin_spawner.h"
#include "platform/animation/animator.h"
#include "platform/render/particles.h"

namespace {

/// A coin shrinks to half of this as it flies out.
void DressCoin(SceneObject& coin) {
    coin.SetRect(Rect::At({0, 0}, {170, 170}));
    coin.Add<Image>(Sprite::Named("coin_gold"));
}

// A short stream, not a burst: 36 a second for 0.45 s makes about 16 stars.
ParticleStyle Glints() {
    return {.sprite = Sprite::Named("fx_star"),
            .rate = 36,
            .duration = 0.45F,
            .life = {0.35F, 0.6F},
            .speed = {260, 520},
            .drag = 4,
            .size = {28, 52},
            .spin = {-240, 240},
            .sizeOverLife = Curve::Ramp(1, 0.3F),
            .colors = {Palette::Gold, Palette::PaleGold, Palette::White}};
}

// Grows from 120 to 300 while its alpha rises to 0.7 at 35% of its life, about 0.25 s in, and
// falls back to 0.
ParticleStyle Glow() {
    return {.sprite = Sprite::Named("fx_glow"),
            .burst = 1,
            .life = {0.7F},
            .size = {300},
            .sizeOverLife = Curve::Ramp(0.4F, 1, Ease::OutQuad),
            .alphaOverLife = {{0, 0}, {0.35F, 0.7F}, {1, 0}},
            .colors = {Palette::Gold},
            .glows = true};
}

}  // namespace

void BuildCoinFlight(Stage& stage, SceneObject& target, Animator& counter) {
    auto& coins = stage.managers.Add<CoinSpawner>();
    coins._coinTemplate = Template{"Coin", DressCoin};
    coins._coinPoint = target;
    coins._canvas = stage.effects;
    coins._coinAnimator = counter;
    coins._p1 = target.AddChild("Glow").Add<Particles>(Glow());
    coins._p2 = target.AddChild("Glints").Add<Particles>(Glints());
}

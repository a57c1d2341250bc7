/*
 * Throws, moves and draws short-lived sprites. `Play` starts each emitter in the object's tree
 * through `Begin`, which emits the burst; from then on `OnMoveParticles` runs `Simulate`, which
 * ages what exists and adds what the rate calls for. `LookOf` works out size and colour from age
 * for both `Draw` and `Live`.
 */
#include "platform/render/particles.h"

#include "platform/base/random.h"
#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"

#include <algorithm>

void Particles::Play() {
    for (Particles* emitter : Object().FindAll<Particles>()) emitter->Begin();
}

void Particles::Stop() {
    // Only the throwing ends; live particles fly on until their life is over.
    for (Particles* emitter : Object().FindAll<Particles>()) emitter->_emitting = false;
}

void Particles::Begin() {
    // An endless stream is left alone, so playing it again doesn't repeat the burst.
    if (_emitting && style.duration == 0) return;
    _hasPlayed = true;
    _emitting = style.rate > 0;
    _elapsed = 0;
    // Nothing ages while hidden, so bursts would pile up and all go off when it is shown again.
    if (!IsRunning()) _particles.clear();
    Emit(style.burst);
}

void Particles::Emit(int count) {
    RandomStream& random = CosmeticRandom();
    const auto draw = [&](ParticleStyle::Span span) { return random.Float(span.min, span.max); };
    for (int i = 0; i < count; ++i) {
        const float heading = draw(style.heading);
        _particles.push_back({.position = style.area * Vec2{draw({-0.5F, 0.5F}), draw({-0.5F, 0.5F})},
                              .velocity = DirectionAt(heading) * draw(style.speed),
                              .age = 0,
                              .life = draw(style.life),
                              .size = draw(style.size),
                              .rotation = draw(style.rotation),
                              .spin = draw(style.spin),
                              .color = style.colors.empty() ? Color{} : random.Pick(style.colors)});
    }
}

void Particles::OnEnable() {
    if (!playsWhenShown) return;
    _particles.clear();
    // Without this, `Begin` would take an endless stream for one still flowing and skip the burst.
    _emitting = false;
    Begin();
}

void Particles::OnMoveParticles() {
    if (IsPlaying()) Simulate(Clock::FrameTime());
    // `_hasPlayed` keeps an emitter that was never started from destroying its object at once.
    if (destroysObject && _hasPlayed && !IsPlaying() &&
        std::ranges::none_of(Object().FindAll<Particles>(), &Particles::IsPlaying))
        Object().Destroy();
}

void Particles::Simulate(float seconds) {
    // Held at 0 because a long step would otherwise reverse the flight: drag 3 over 0.5 seconds
    // gives -0.5.
    const float keptSpeed = std::max(0.0F, 1 - style.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + style.gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Erasing keeps the order, so the oldest stay in front, as `Live` needs. New particles come
    // after this and start at age 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!_emitting) return;
    // Carries fractions between frames: 30 a second at 1/60 second owes 0.5 a frame, so one is
    // thrown every other frame.
    _owed += style.rate * seconds;
    const float whole = std::floor(_owed);
    _owed -= whole;
    Emit(static_cast<int>(whole));
    _elapsed += seconds;
    _emitting = style.duration == 0 || _elapsed < style.duration;
}

Particles::Look Particles::LookOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    return {particle.position, particle.size * style.sizeOverLife(progress),
            color * particle.color * Color{}.WithAlpha(style.alphaOverLife(progress))};
}

std::vector<Particles::Look> Particles::Live(std::size_t most) const {
    std::vector<Look> looks;
    for (std::size_t i = 0; i < std::min(most, _particles.size()); ++i)
        looks.push_back(LookOf(_particles[i]));
    return looks;
}

void Particles::Draw(Painter& painter) const {
    // Height relative to a width of 1: a 64 by 32 sprite gives {1, 0.5}.
    const Vec2 proportions = style.sprite ? style.sprite.Size() / style.sprite.Size().x : Vec2{1};
    for (const Particle& particle : _particles) {
        const Look look = LookOf(particle);
        const float rotation = particle.rotation + (style.facesHeading ? AngleOf(particle.velocity) : 0);
        painter.Paint(style.sprite, Box::Around(Vec2{0}, proportions * look.size),
                      {.color = look.color,
                       .glows = style.glows,
                       .placement = Affine::Of(look.position, Vec2{1}, rotation)});
    }
}

#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/timing/curve.h"

#include <vector>

/// What an emitter throws. Lengths are in its object's own units; a `Span` is drawn from per particle.
struct ParticleStyle {
    struct Span {
        float min;
        float max = min;
    };

    Sprite sprite;
    /// Thrown at once on `Play`.
    int burst = 0;
    /// Thrown each second after that, until `duration` has passed or, when it is 0, until `Stop`.
    float rate = 0;
    float duration = 0;
    Span life{1};
    /// They start anywhere in a box of this size around the object.
    Vec2 area{0};
    Span speed{0};
    /// Degrees.
    Span heading{0, 360};
    Vec2 gravity{0};
    /// How quickly they lose speed, per second.
    float drag = 0;
    /// The width; the height keeps the sprite's proportions.
    Span size{1};
    Span rotation{0};
    /// Degrees a second.
    Span spin{0};
    /// Points the sprite's right-hand side the way it flies.
    bool facesHeading = false;
    /// Over the life, from time 0 to 1.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = {{0.6F, 1}, {1, 0}};
    /// One is picked per particle; none means white.
    std::vector<Color> colors{};
    bool glows = false;
};

/// A particle emitter. Its particles live in its object's space and run on engine time.
class Particles : public Drawable {
public:
    /// A particle as it is drawn now, in the object's own units.
    struct Look {
        Vec2 position;
        float size;
        Color color;
    };

    ParticleStyle style;
    /// Plays each time its object is shown.
    bool playsWhenShown = false;
    /// Destroys its object once it has played and every emitter in that tree has died down.
    bool destroysObject = false;

    explicit Particles(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

    /// Both also reach every other emitter on this object and below it. A steady stream that is
    /// already flowing just goes on.
    void Play();
    void Stop();
    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    /// The oldest first.
    std::vector<Look> Live(std::size_t most) const;

    void Draw(Painter& painter) const override;

protected:
    void OnEnable() override;
    void OnMoveParticles() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    Look LookOf(const Particle& particle) const;
    void Begin();
    void Emit(int count);
    void Simulate(float seconds);

    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _owed = 0;
    bool _emitting = false;
    bool _hasPlayed = false;
};

#pragma once

#include "content/battle/field.h"
#include "core/records/presentation_records.h"
#include "platform/render/particles.h"

#include <string_view>
#include <vector>

/// Emitters that play together, back to front. Lengths are in art units.
using Effect = std::vector<ParticleStyle>;

/// The strokes that effects are made of.
namespace Fx {

/// One picture that swells and fades on the spot.
ParticleStyle Pop(std::string_view sprite, float size, float seconds, Color color = {});
/// The same as added light.
ParticleStyle Glow(float size, float seconds, Color color);
/// A ring that spreads to `size`.
ParticleStyle Wave(float size, float seconds, Color color);
/// Bits thrown all round, which come to rest about `reach` away.
ParticleStyle Burst(std::string_view sprite, int count, float size, float reach,
                    std::vector<Color> colors = {});
/// Bits that appear over `area` and drift upwards.
ParticleStyle Rise(std::string_view sprite, int count, float size, Vec2 area, std::vector<Color> colors = {});

/// A blow landing, larger and more colourful with the hero's level.
Effect Impact(int level);

}  // namespace Fx

/// Adds a child that plays `effect` whenever the returned emitter is played.
Particles& AddEffect(SceneObject& parent, std::string name, Vec2 position, const Effect& effect,
                     int order = FieldOrder::Effects);
/// An effect for the world that plays when it is cloned and then removes itself.
Template OneShot(std::string name, Effect effect);
/// One for each hero level.
std::vector<Template> OneShotsByLevel(const std::string& name,
                                      const std::function<Effect(int level)>& effect);

/// The spawn and death effects.
std::vector<ParticleInfo> FieldParticles();

/// `strength` is in art units.
void ShakeCamera(float strength);

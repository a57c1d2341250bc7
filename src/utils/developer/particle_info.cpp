/*
 * Exposes the state of an emitter's live particles in two ways. One class marks and logs their
 * places while markers are drawn. The other copies their look to other objects in every frame,
 * using the emitter it fetched on the first one. Both turn a particle's local position into a
 * world position through InWorld.
 */
#include "utils/developer/particle_info.h"

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/physics/physics.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_view.h"
#include "utils/misc_helper.h"

namespace Utils {
namespace {

constexpr std::size_t MostMarked = 100;
constexpr float ParticleMarkRadius = 0.1F;
constexpr std::size_t MostFollowed = 2;
constexpr float PointMarkRadius = 0.02F;
constexpr float FaintestSolid = 0.1F;

// Particle positions have only x and y, so the depth comes from the object.
Vec3 InWorld(const SceneObject& object, Vec2 local) {
    return {object.ToWorld()(local), object.Position3().z};
}

// Rounds to the nearest of the 256 steps of a byte: 0.5 becomes 128/255, about 0.502.
float InByteSteps(float channel) { return std::round(channel * 255) / 255; }

}  // namespace

void ParticleInfo2D::OnDrawMarkers(MarkerPen& pen) {
    for (const Particles::Look& particle : Particle->Live(MostMarked)) {
        Log::Info("Triggered ({}, {})", NumberText(particle.position.x), NumberText(particle.position.y));
        pen.Draw(Marker::Sphere{InWorld(Object(), particle.position), ParticleMarkRadius});
    }
}

void ParticleInfoDrawer::OnDrawMarkers(MarkerPen& pen) {
    for (const Vec3& point : Points) pen.Draw(Marker::Sphere{point, PointMarkRadius});
}

void ParticleInfoDrawer::OnFirstFrame() { _particle = Object().Get<Particles>(); }

void ParticleInfoDrawer::OnFrame() {
    // The particles share the same targets, so with two alive the place and size of the second
    // remain.
    for (const Particles::Look& particle : _particle->Live(MostFollowed)) {
        const float alpha = InByteSteps(particle.color.a);
        Log::Info("Alpha: {}", NumberText(alpha));
        ToSync->SetPosition3(InWorld(Object(), particle.position));
        ToSyncScale->SetScale(particle.size);
        MiscHelper::FadeAlpha(*SpriteRenderer, alpha);
        // The rounded alpha decides: 25/255 is about 0.098 and disables the collider, while 26/255
        // is about 0.102 and does not.
        if (alpha < FaintestSolid) Collider2D->SetEnabled(false);
    }
}

}  // namespace Utils

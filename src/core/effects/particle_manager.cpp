/*
 * Indexes the configured effects by type and clones the matching template on request. `OnCreate`
 * has to come before the first `Play`, which needs both `Instance` and the map.
 */
#include "core/effects/particle_manager.h"

#include "core/records/lookup.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"
#include "screens/adaptation/screen_manager.h"

namespace {

constexpr float DeathEffectSeconds = 2;

}  // namespace

void ParticleInstances::OnCreate() {
    Instance = this;
    _particleMap = IndexBy(_particleInfos, &ParticleInfo::Type, &ParticleInfo::Template);
}

void ParticleInstances::Play(ParticleType type, Vec2 position) const {
    SceneObject& effect = _particleMap.at(type).CloneAt(position);
    // Multiplies the template's own scale: 0.5 under a factor of 2 gives 1.
    effect.SetScale(effect.Scale() * ScreenManager::Instance->_particleScale);
    effect.SetActive(true);
    if (type == ParticleType::EnemyDeath)
        Tween::After(effect, DeathEffectSeconds, [&effect] { effect.Destroy(); }).OnEngineTime();
}

#pragma once

#include "core/records/presentation_records.h"
#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

#include <map>
#include <vector>

/// The battle scene's particle effects.
class ParticleInstances : public Behaviour {
public:
    static inline Ref<ParticleInstances> Instance;

    std::vector<ParticleInfo> _particleInfos;

    /// Only `EnemyDeath` is cleared away; the other templates have to end themselves.
    void Play(ParticleType type, Vec2 position) const;

protected:
    void OnCreate() override;

private:
    std::map<ParticleType, Template> _particleMap;
};

class ParticleManager {
public:
    static void Play(ParticleType type, Vec2 position) { ParticleInstances::Instance->Play(type, position); }
};

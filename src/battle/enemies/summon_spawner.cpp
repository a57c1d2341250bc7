/*
 * Spawns a group of enemies around a living one whenever its cooldown has passed, handing on the
 * level values stored by `SetLevelStats`. The timer runs on game time, so it stands still while
 * that is 0.
 */
#include "battle/enemies/summon_spawner.h"

#include "battle/enemies/enemy.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "core/m_utils.h"
#include "core/run/time_manager.h"
#include "platform/timing/clock.h"

namespace {

constexpr float OffspringDistance = 0.3F;
constexpr float SecondKindBelow = 0.5F;

}  // namespace

Vec2 OffspringPosition(Vec2 parent) {
    return parent + Vec2{M_Utils::RandomDirVector3D()} * OffspringDistance;
}

void SummonSpawner::SetLevelStats(float waveScalingFactor, float levelDifficulty, float waveNumber) {
    _waveScalingFactor = waveScalingFactor;
    _levelDifficulty = levelDifficulty;
    _waveNumber = waveNumber;
}

void SummonSpawner::OnFrame() {
    _timer += Clock::FrameTime() * TimeManager::Time();
    if (_timer <= _cooldown) return;
    _timer = 0;

    // Exactly half health still gives the first kind; 40 of 100 gives the second. The choice is
    // made once for the whole group.
    const EnemyType kind = Object().Get<Enemy>().HealthRatio() >= SecondKindBelow ? _enemyType : enemyType2;
    for (int i = 0; i < _amount; ++i)
        Instances::Instance->_LevelManager->SpawnEnemy(kind, OffspringPosition(Object().Position()),
                                                       _levelDifficulty, _waveScalingFactor, _waveNumber,
                                                       true);
}

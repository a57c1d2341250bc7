#pragma once

#include "core/records/enums.h"
#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

/// Lets the enemy on the same object call up others at intervals.
class SummonSpawner : public Behaviour {
public:
    float _cooldown = 0;
    int _amount = 0;
    /// Summoned while the summoner has at least half its health.
    EnemyType _enemyType{};
    /// Summoned below half.
    EnemyType enemyType2{};

    void SetLevelStats(float waveScalingFactor, float levelDifficulty, float waveNumber);

protected:
    void OnFrame() override;

private:
    float _waveScalingFactor = 0;
    float _levelDifficulty = 0;
    float _waveNumber = 0;
    float _timer = 0;
};

/// A random place for a split-off or a summon of the enemy at `parent`.
Vec2 OffspringPosition(Vec2 parent);

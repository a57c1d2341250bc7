#pragma once

#include "core/records/enums.h"
#include "platform/base/geometry.h"
#include "platform/scene/template.h"

#include <vector>

struct EnemyTypeAndAmountInfo {
    EnemyType Type{};
    /// Before the difficulty multiplier.
    int Amount = 0;
};

/// One spawn group of a wave.
struct EnemySpawnInfo {
    std::vector<EnemyTypeAndAmountInfo> EnemyInfos{};
    /// Seconds to wait after each spawn.
    float SpawnRate = 0;
    /// The group ends once no more than this many enemies live.
    int MinEnemyAmount = 0;
};

struct WaveInfo {
    /// Health growth per unit of an enemy's wave number.
    float WaveScalingFactor = 0;
    /// Silver paid when the wave is cleared.
    float WaveGoldAmount = 0;
    std::vector<EnemySpawnInfo> SpawnInfos{};
};

struct LevelInfo {
    int BaseHealth = 0;
    /// Multiplies the health of every enemy of the level.
    float LevelDificulty = 0;
    std::vector<WaveInfo> WaveInfos{};
};

struct EnemyStatsInfo {
    EnemyType Type{};
    float Health = 0;
    float XP_Amount = 0;
    float MoveSpeed = 0;
    float Damage = 0;
    float AttackDistance = 0;
    float KnockbackForce = 0;
};

struct EnemyTemplateInfo {
    EnemyType Type{};
    ::Template Template{};
};

/// What one difficulty mode multiplies the enemies' number, speed and health by.
struct DifficultyModes {
    LevelDifficultType Type{};
    float Amount = 0;
    float Speed = 0;
    float Health = 0;
    /// Minimum and maximum.
    Vec2 Range{0};
};

/// Pins one level to a mode, whatever the player's stored mode is.
struct ForceLevelDifficulty {
    bool Force = false;
    LevelDifficultType Type{};
};

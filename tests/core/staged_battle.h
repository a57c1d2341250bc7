#pragma once

#include "battle/enemies/enemy.h"
#include "core/events_manager.h"
#include "core/level_manager.h"
#include "support/test_game.h"

inline EnemySpawnInfo Group(std::vector<EnemyTypeAndAmountInfo> troops, float spawnRate = 0.1F,
                            int gate = 0) {
    return {.EnemyInfos = std::move(troops), .SpawnRate = spawnRate, .MinEnemyAmount = gate};
}

/// Pays 7 silver.
inline WaveInfo Wave(std::vector<EnemySpawnInfo> groups = {}) {
    return {.WaveScalingFactor = 0.5F, .WaveGoldAmount = 7, .SpawnInfos = std::move(groups)};
}

/// A battle of the given waves with no cats in it, against enemies that do no harm and give no
/// experience, so that the test alone decides who falls and when. It starts in the first grid phase.
class StagedBattle : public TestGame, public Tracked {
public:
    explicit StagedBattle(const std::vector<WaveInfo>& waves, PreferenceValues saved = VeteranSave(),
                          float amountMultiplier = 1)
        : TestGame({.saved = std::move(saved), .tune = [&](Balance& tuned) {
                        tuned.levels = {{.BaseHealth = 100, .LevelDificulty = 2, .WaveInfos = waves}};
                        for (auto& mode : tuned.difficulty.Modes) mode = {mode.Type, amountMultiplier, 1, 1};
                        for (auto& enemy : tuned.enemies) enemy.Damage = enemy.XP_Amount = 0;
                    }}) {
        EventsManager::OnWaveEnd.Add(this, [this] { ++waveEnds; });
        EventsManager::OnWin.Add(this, [this] { ++wins; });
        EventsManager::OnGameOver.Add(this, [this] { ++losses; });
        Tap("Battle");
        RunFor(1);
    }

    int waveEnds = 0;
    int wins = 0;
    int losses = 0;

    static LevelManager& Level() { return The<LevelManager>(); }
    static std::vector<Enemy*> Enemies() { return Scenes::FindAll<Enemy>(); }

    /// What the battle button does once a cat is on the grid.
    static void StartWave() {
        EventsManager::FireOnWaveStart(Level().CurrentWaveNumber());
        Level().StartSpawnWave(Level().CurrentWaveNumber());
    }

    static void Kill(Enemy& enemy) {
        enemy.OnVisible();
        enemy.GetDamage(enemy.Health);
    }

    /// Plays a wave without enemies to its end, and lets the grid settle.
    void SitOutWave() {
        StartWave();
        const int before = waveEnds;
        if (!RunUntil([&] { return waveEnds > before; })) throw std::runtime_error("the wave did not end");
        RunFor(1);
    }
};

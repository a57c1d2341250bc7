#pragma once

#include "balance/import/sheet_synced_holder.h"
#include "core/records/level_records.h"
#include "platform/timing/sequence.h"

#include <utility>
#include <vector>

/// Owns the level table, runs each wave from the battle button to its end, and creates every enemy.
class LevelManager : public SheetSyncedHolder {
public:
    /// The y of the band on which enemies appear.
    float height = 0;
    /// At index level - 1.
    std::vector<LevelInfo> _levelInfos;

    /// The battle button.
    void StartWave();
    void StartSpawnWave(int waveNumber);
    void SpawnEnemy(EnemyType type, Vec2 pos, float levelDifficulty, float waveScalingFactor,
                    float waveNumber, bool isSummoned);
    /// Ends the wave unpaid, so that the same one is fought again.
    void Revive();

    /// The running wave or, between waves, the coming one.
    int CurrentWaveNumber() const { return _currentWaveNumber; }
    /// The current wave number, and how many waves the level has.
    std::pair<int, int> GetWaveAmount() const { return {_currentWaveNumber, WaveCount()}; }
    const LevelInfo& GetLevelInfo() const { return levelInfo; }
    void SetSpawnArea(float min, float max);
    /// The share per enemy at which the current wave would fill the experience bar 1.3 times.
    float GetXpAmountForEnemy() const;

    float GetBaseHpM() const { return 1; }
    float GetRegenM() const { return 1; }
    float GetShieldM() const { return 1; }
    float GetEnemyDmgM() const { return 1; }

    void HandleOnSync() override;

protected:
    void OnFirstFrame() override;

private:
    int WaveCount() const { return static_cast<int>(levelInfo.WaveInfos.size()); }
    void ChooseLevel();
    void StopSpawner();
    Sequence RunWave(int waveNumber);
    /// `RunWave` keeps the two records alive while it waits for this.
    Sequence SpawnGroup(const EnemySpawnInfo& group, const WaveInfo& wave, int waveNumber);
    Sequence CloseWave(int waveNumber, float silver);

    float _spawnAreaMin = 0;
    float _spawnAreaMax = 0;
    LevelInfo levelInfo;
    int _currentWaveNumber = 1;
    SequenceHandle _spawnerRoutine;
};

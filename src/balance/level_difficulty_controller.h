#pragma once

#include "balance/import/sheet_synced_holder.h"
#include "core/records/level_records.h"

#include <map>
#include <vector>

/// Makes the game harder after an easy win and easier after an early loss.
class LevelDifficultyController : public SheetSyncedHolder {
public:
    /// A win with at least this share of the base's health raises the stored mode.
    float DifficultyConditionHPWin = 0;
    /// A loss in this wave or an earlier one lowers it.
    int DifficultyConditionLose = 0;
    std::vector<DifficultyModes> _modes;
    /// At index level - 1.
    std::vector<ForceLevelDifficulty> _forceLevelDifficulty;

    /// The stored mode, always within the range of `LevelDifficultType`.
    static int GameDifficultyType();
    static void SetGameDifficultyType(int mode);

    /// Fixes the mode of the coming battle. `level` is counted from 0.
    void SetDifficultyMode(int level);
    LevelDifficultType CurrentDifficulty() const { return _currentDifficulty; }

    float AmountMultiplier() const { return Mode().Amount; }
    float SpeedMultipler() const { return Mode().Speed; }
    float HealthMultipler() const { return Mode().Health; }
    Vec2 RangeMultipler() const { return Mode().Range; }

    void HandleOnSync() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    const DifficultyModes& Mode() const { return *_modeMap.at(_currentDifficulty); }
    void JudgeWin() const;
    void JudgeLoss() const;

    LevelDifficultType _currentDifficulty = LevelDifficultType::Easy;
    std::map<LevelDifficultType, const DifficultyModes*> _modeMap;
};

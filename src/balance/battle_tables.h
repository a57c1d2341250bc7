/*
 * Declares how the battle's tables are read and checked: levels, enemies, cats, difficulty and
 * rewards. Each has a file name, a reader that turns an opened file into plain values, and a check
 * that looks at those values alone, so tables that were built in code can be checked too.
 */
#pragma once

#include "balance/level_rewards_controller.h"
#include "balance/squad_data_controller.h"
#include "core/records/level_records.h"

#include <vector>

// The readers take it by reference, so users of this header do not need its definition.
class Field;

inline constexpr auto LevelsFile = "levels.json";
inline constexpr auto EnemiesFile = "enemies.json";
inline constexpr auto CatsFile = "cats.json";
inline constexpr auto DifficultyFile = "difficulty.json";
inline constexpr auto RewardsFile = "rewards.json";

/// The designer's values of `LevelDifficultyController`.
struct DifficultySettings {
    float DifficultyConditionHPWin = 0;
    int DifficultyConditionLose = 0;
    std::vector<DifficultyModes> Modes;
    std::vector<ForceLevelDifficulty> ForcedByLevel;
};

std::vector<LevelInfo> ReadLevels(const Field& file);
std::vector<EnemyStatsInfo> ReadEnemies(const Field& file);
std::vector<SquadDataController::CatsStatsData> ReadCats(const Field& file);
DifficultySettings ReadDifficulty(const Field& file);
LevelRewards ReadRewards(const Field& file);

void CheckLevels(const std::vector<LevelInfo>& levels);
void CheckEnemies(const std::vector<EnemyStatsInfo>& enemies);
void CheckCats(const std::vector<SquadDataController::CatsStatsData>& cats);
void CheckDifficulty(const DifficultySettings& difficulty);
void CheckRewards(const LevelRewards& rewards);

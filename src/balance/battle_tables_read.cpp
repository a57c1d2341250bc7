/*
 * Turns the parsed JSON of the levels, enemies, cats, difficulty and rewards tables into plain
 * records. Lists of records go through Field::List with a private reader for one entry, so nested
 * lists are built from the inside out and keep the order of the file. Members are looked up by
 * name and an absent name throws, so every member read here is required. A value of the wrong kind
 * throws as well, and no partly filled record is returned.
 */
#include "balance/battle_tables.h"
#include "balance/field.h"

namespace {

EnemyTypeAndAmountInfo ReadTroop(const Field& troop) {
    return {.Type = troop["Type"].Member<EnemyType>(), .Amount = troop["Amount"].Integer()};
}

EnemySpawnInfo ReadGroup(const Field& group) {
    return {.EnemyInfos = group["EnemyInfos"].List(ReadTroop),
            .SpawnRate = group["SpawnRate"].Number(),
            .MinEnemyAmount = group["MinEnemyAmount"].Integer()};
}

WaveInfo ReadWave(const Field& wave) {
    return {.WaveScalingFactor = wave["WaveScalingFactor"].Number(),
            .WaveGoldAmount = wave["WaveGoldAmount"].Number(),
            .SpawnInfos = wave["SpawnInfos"].List(ReadGroup)};
}

LevelInfo ReadLevel(const Field& level) {
    // LevelDificulty, with a single f in the middle, is also the key in the file. The saving side
    // writes the same spelling, so both must change together.
    return {.BaseHealth = level["BaseHealth"].Integer(),
            .LevelDificulty = level["LevelDificulty"].Number(),
            .WaveInfos = level["WaveInfos"].List(ReadWave)};
}

EnemyStatsInfo ReadEnemy(const Field& enemy) {
    return {.Type = enemy["Type"].Member<EnemyType>(),
            .Health = enemy["Health"].Number(),
            .XP_Amount = enemy["XP_Amount"].Number(),
            .MoveSpeed = enemy["MoveSpeed"].Number(),
            .Damage = enemy["Damage"].Number(),
            .AttackDistance = enemy["AttackDistance"].Number(),
            .KnockbackForce = enemy["KnockbackForce"].Number()};
}

SquadDataController::CatsStatsData ReadCat(const Field& cat) {
    // The entry in the file is flat, while everything but the type lives in the nested Stats,
    // hence the separate assignments.
    SquadDataController::CatsStatsData data{.Type = cat["Type"].Member<ItemType>()};
    data.Stats.ultDmgMult = cat["ultDmgMult"].Number();
    data.Stats.ultCoolDwn = cat["ultCoolDwn"].Pair();
    data.Stats.Damage = cat["Damage"].List(&Field::Number);
    data.Stats.AttackSpeed = cat["AttackSpeed"].List(&Field::Number);
    data.Stats.Range = cat["Range"].List(&Field::Number);
    return data;
}

DifficultyModes ReadMode(const Field& mode) {
    return {.Type = mode["Type"].Member<LevelDifficultType>(),
            .Amount = mode["Amount"].Number(),
            .Speed = mode["Speed"].Number(),
            .Health = mode["Health"].Number(),
            .Range = mode["Range"].Pair()};
}

ForceLevelDifficulty ReadForcedMode(const Field& forced) {
    // Type must name a known member even when Force is false.
    return {.Force = forced["Force"].Flag(), .Type = forced["Type"].Member<LevelDifficultType>()};
}

}  // namespace

std::vector<LevelInfo> ReadLevels(const Field& file) { return file.List(ReadLevel); }

std::vector<EnemyStatsInfo> ReadEnemies(const Field& file) { return file.List(ReadEnemy); }

std::vector<SquadDataController::CatsStatsData> ReadCats(const Field& file) { return file.List(ReadCat); }

DifficultySettings ReadDifficulty(const Field& file) {
    // The win condition may have a fraction, but the lose condition must be whole, so 2.5 is
    // refused there.
    return {.DifficultyConditionHPWin = file["DifficultyConditionHPWin"].Number(),
            .DifficultyConditionLose = file["DifficultyConditionLose"].Integer(),
            .Modes = file["Modes"].List(ReadMode),
            .ForcedByLevel = file["ForcedByLevel"].List(ReadForcedMode)};
}

LevelRewards ReadRewards(const Field& file) {
    // Gold bounds may have fractions. The item counts go through IntegerPair, so [1, 3] is
    // accepted and [1, 2.5] throws.
    return {.WinGoldAmountMinMax = file["WinGoldAmountMinMax"].Pair(),
            .LoseGoldAmountMinMax = file["LoseGoldAmountMinMax"].Pair(),
            .ItemsWinMinMaxCount = file["ItemsWinMinMaxCount"].IntegerPair(),
            .ItemsWinMaxAmount = file["ItemsWinMaxAmount"].Integer(),
            .ItemsLoseMinMaxCount = file["ItemsLoseMinMaxCount"].IntegerPair(),
            .ItemsLoseMaxAmount = file["ItemsLoseMaxAmount"].Integer()};
}

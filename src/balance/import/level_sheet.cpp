/*
 * Converts a level's table into a LevelInfo by finding labelled rows and reading values at fixed
 * distances below them. Columns run through the waves: ConvertToLevelInfo decides whether a column
 * opens a wave or extends the last one, and ReadGroup reads that column's enemies.
 */
#include "balance/import/converter_sheet_data.h"
#include "balance/import/sheet_cells.h"

#include <algorithm>

using namespace SheetCells;

namespace {

// How far below its label each value stands.
enum LevelProperty { BaseHealth = 1, Difficulty };
// Counted from the "Wave Properties" row: with that label at index 12, Silver is read at 14 and
// EnemiesLeft at 16.
enum WaveProperty { ScalingFactor = 1, Silver, SpawnRate, EnemiesLeft };
/// The rows right above "Wave Properties" are the designers' own, for totals.
constexpr int UnreadRows = 2;

// The first row with an exactly equal cell wins, so "Wave" does not match "Wave Properties".
std::optional<int> RowLabelled(const SheetRows& rows, std::string_view label) {
    for (int index = 0; index < std::ssize(rows); ++index)
        if (std::ranges::count(rows[index], SheetCell{label}) > 0) return index;
    return std::nullopt;
}

int IntAt(const SheetRows& rows, int row, int column) {
    return ConverterSheetData::GetIntFromRow(RowAt(rows, row), column);
}

float FloatAt(const SheetRows& rows, int row, int column) {
    return ConverterSheetData::GetFloatFromRow(RowAt(rows, row), column);
}

EnemySpawnInfo ReadGroup(const SheetRows& rows, int enemyTypes, int waveProperties, int column) {
    EnemySpawnInfo group{.SpawnRate = FloatAt(rows, waveProperties + SpawnRate, column),
                         .MinEnemyAmount = IntAt(rows, waveProperties + EnemiesLeft, column)};
    // With enemyTypes 5 and waveProperties 12 this reads rows 5 to 9 and leaves out 10 and 11.
    // Each row read needs a cell in the first column, or RequiredText throws.
    for (int row = enemyTypes; row < waveProperties - UnreadRows; ++row) {
        const auto kind = MemberNamed<EnemyType>(RequiredText(rows, row, 0));
        const int amount = IntAt(rows, row, column);
        if (kind && amount > 0) group.EnemyInfos.push_back({*kind, amount});
    }
    return group;
}

}  // namespace

std::optional<LevelInfo> ConverterSheetData::ConvertToLevelInfo(const SheetRows& rows) {
    const auto levelProperties = RowLabelled(rows, "Level Properties");
    const auto waves = RowLabelled(rows, "Wave");
    const auto parts = RowLabelled(rows, "Part");
    const auto enemyTypes = RowLabelled(rows, "Enemy Types");
    const auto waveProperties = RowLabelled(rows, "Wave Properties");
    // Without these labels the table does not count as a level, which is no error. If only "Enemy
    // Types" is missing, it does count, and the import fails.
    if (!levelProperties || !waves || !parts || !waveProperties) return std::nullopt;
    if (!enemyTypes) throw std::runtime_error("the label \"Enemy Types\" is missing");

    LevelInfo level{.BaseHealth = IntAt(rows, *levelProperties + BaseHealth, 1),
                    .LevelDificulty = FloatAt(rows, *levelProperties + Difficulty, 1)};
    for (int column = 1; column < std::ssize(rows[*waves]); ++column) {
        // A column with text in the "Wave" row opens a wave and also holds its first group. One
        // with text only in the "Part" row adds a group to the latest wave. Parts 1, 2, 1 under
        // waves 1, blank, 2 give two groups, then one.
        const bool startsWave = !TextOf(rows[*waves], column).empty();
        if (!startsWave && TextOf(rows[*parts], column).empty()) continue;
        if (startsWave)
            level.WaveInfos.push_back(
                {.WaveScalingFactor = FloatAt(rows, *waveProperties + ScalingFactor, column),
                 .WaveGoldAmount = FloatAt(rows, *waveProperties + Silver, column)});
        // A part to the left of the first wave has no wave to join and is dropped.
        if (!level.WaveInfos.empty())
            level.WaveInfos.back().SpawnInfos.push_back(
                ReadGroup(rows, *enemyTypes, *waveProperties, column));
    }
    return level;
}

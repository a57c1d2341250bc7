/*
 * Requests ranges of the spreadsheet and turns the rows that arrive into balance records.
 * Conversion and callback run in the handler of the reply, for the difficulty and cat tables
 * through Import. Enemy statistics are merged into the caller's list instead, and the level sheets
 * are collected in _levelSheetDataMap until the last one is in. The static converters below take
 * rows and columns from local enums, which must follow the layout of the sheet.
 */
#include "balance/import/converter_sheet_data.h"

#include "balance/import/google_sheet_remote_config.h"
#include "balance/import/sheet_cells.h"
#include "platform/base/log.h"

#include <algorithm>

using namespace SheetCells;

namespace {

template <class Convert, class Callback>
void Import(const std::string& range, Convert convert, Callback callback) {
    // Captures copies, since the handler can run after Import has returned. Conversion comes
    // before the callback test, so a malformed table throws even without a callback.
    GoogleSheetRemoteConfig::Instance->LoadSheetData(range, [=](const SheetRows& rows) {
        auto table = convert(rows);
        if (callback) callback(std::move(table));
    });
}

// An empty or unreadable cell adds nothing, whereas GetFloatFromRow would put a 0 in the list.
void AppendNumber(std::vector<float>& list, const SheetRow& row, int column) {
    if (const auto number = ParseFloat(TextOf(row, column))) list.push_back(*number);
}

}  // namespace

void ConverterSheetData::InitializeLevelDifficultyMode(
    std::function<void(std::vector<DifficultyModes>)> callback) const {
    Import(difficultyMode, ConvertDifficultyModes, std::move(callback));
}

void ConverterSheetData::InitializeCatStats(std::function<void(CatTable)> callback) const {
    Import(catStats, ConvertCatStats, std::move(callback));
}

void ConverterSheetData::InitializeEnemyStats(std::vector<EnemyStatsInfo>& enemiesList,
                                              Action OnSuccess) const {
    GoogleSheetRemoteConfig::Instance->LoadSheetData(
        enemyStats, [&enemiesList, OnSuccess = std::move(OnSuccess)](const SheetRows& rows) {
            for (const EnemyStatsInfo& imported : ConvertEnemyStats(rows)) {
                const auto held = std::ranges::find(enemiesList, imported.Type, &EnemyStatsInfo::Type);
                // A kind that the list does not hold is dropped, so the list keeps its size and
                // order. Fields other than the three below keep their values.
                if (held == enemiesList.end()) continue;
                held->Health = imported.Health;
                held->MoveSpeed = imported.MoveSpeed;
                held->Damage = imported.Damage;
            }
            if (OnSuccess) OnSuccess();
        });
}

void ConverterSheetData::InitializeLevelManager(std::function<void(std::vector<LevelInfo>)> callback) {
    // Without this the count in the handler would include sheets of the previous import.
    _levelSheetDataMap.clear();
    for (std::size_t index = 0; index < levelsSheetRange.size(); ++index) {
        const auto store = [this, index, callback](const SheetRows& rows) {
            _levelSheetDataMap[index] = rows;
            // Sheets may arrive in any order. With three ranges and replies for 2, 0 and 1, the
            // map grows to 1, 2 and 3 entries, and only the third reply converts.
            if (_levelSheetDataMap.size() < levelsSheetRange.size()) return;
            auto levels = ConvertLevels();
            if (callback) callback(std::move(levels));
        };
        GoogleSheetRemoteConfig::Instance->LoadSheetData(levelsSheetRange[index], store);
    }
}

std::vector<SheetRows> ConverterSheetData::GetSortedLevelData() const {
    std::vector<SheetRows> sheets;
    for (const auto& [index, rows] : _levelSheetDataMap) sheets.push_back(rows);
    return sheets;
}

std::vector<LevelInfo> ConverterSheetData::ConvertLevels() const {
    std::vector<LevelInfo> levels;
    // The map is ordered by index, so levels come out in level order however the replies arrived.
    // If the second of three sheets gives nothing, the third becomes levels[1].
    for (const auto& [index, rows] : _levelSheetDataMap) {
        const std::string& range = levelsSheetRange[index];
        try {
            if (auto level = ConvertToLevelInfo(rows))
                levels.push_back(std::move(*level));
            else
                Log::Warning("{} lacks a label and gives no level; the levels after it move up", range);
        } catch (const std::runtime_error& error) {
            // Adds the range, so that the message tells which sheet failed.
            throw SheetError(range, error.what());
        }
    }
    return levels;
}

int ConverterSheetData::GetIntFromRow(const SheetRow& row, int index) {
    return ParseInt(TextOf(row, index)).value_or(0);
}

float ConverterSheetData::GetFloatFromRow(const SheetRow& row, int index) {
    return ParseFloat(TextOf(row, index)).value_or(0);
}

std::vector<DifficultyModes> ConverterSheetData::ConvertDifficultyModes(const SheetRows& rows) {
    enum Row { Names = 1, Amount, Speed, Health, Range };
    // Range is 5 and is the last row needed, so five rows are refused and six pass.
    if (rows.size() <= Range) throw std::runtime_error("the table needs six rows");

    std::vector<DifficultyModes> modes;
    // A mode starts at every second column: 1, 3, 5 and so on.
    for (int column = 1; column < std::ssize(rows[Names]); column += 2) {
        const std::string_view name = TextOf(rows[Names], column);
        if (name.empty()) continue;
        modes.push_back({.Type = MemberNamed<LevelDifficultType>(name).value_or(LevelDifficultType::Easy),
                         .Amount = GetFloatFromRow(rows[Amount], column),
                         .Speed = GetFloatFromRow(rows[Speed], column),
                         .Health = GetFloatFromRow(rows[Health], column),
                         .Range = ParseMinMax(RequiredText(rows, Range, column))});
    }
    return modes;
}

std::vector<EnemyStatsInfo> ConverterSheetData::ConvertEnemyStats(const SheetRows& rows) {
    enum Column { Kind, Health, MoveSpeed, Damage };

    std::vector<EnemyStatsInfo> enemies;
    // Row 0 is passed over, and so is any row whose first cell names no EnemyType.
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const SheetRow& row = rows[index];
        if (const auto kind = MemberNamed<EnemyType>(TextOf(row, Kind)))
            enemies.push_back({.Type = *kind,
                               .Health = GetFloatFromRow(row, Health),
                               .MoveSpeed = GetFloatFromRow(row, MoveSpeed),
                               .Damage = GetFloatFromRow(row, Damage)});
    }
    return enemies;
}

ConverterSheetData::CatTable ConverterSheetData::ConvertCatStats(const SheetRows& rows) {
    enum Column { Kind, Damage, AttackSpeed, Range, UltimateDamage, UltimateCooldown };
    constexpr int HeaderRows = 2;

    CatTable cats;
    // The cat that rows without a kind belong to. An Archer row with damage 5, followed by a row
    // with an empty kind and damage 7, gives Damage {5, 7}.
    CatStats* current = nullptr;
    for (int index = HeaderRows; index < std::ssize(rows); ++index) {
        const SheetRow& row = rows[index];
        if (const auto kind = MemberNamed<ItemType>(TextOf(row, Kind))) {
            auto entry = std::ranges::find(cats, *kind, &CatTable::value_type::first);
            // The ultimate's values come from the first row of a kind; a later row of the same
            // kind continues the existing entry.
            if (entry == cats.end()) {
                const CatStats stats{.ultDmgMult = GetFloatFromRow(row, UltimateDamage),
                                     .ultCoolDwn = ParseMinMax(RequiredText(rows, index, UltimateCooldown))};
                entry = cats.emplace(cats.end(), *kind, stats);
            }
            // Set again after each emplace, because a growing vector moves its elements and would
            // leave the old pointer dangling. After None, rows are skipped until the next kind.
            current = *kind == ItemType::None ? nullptr : &entry->second;
        }
        if (current == nullptr) continue;
        AppendNumber(current->Damage, row, Damage);
        AppendNumber(current->AttackSpeed, row, AttackSpeed);
        AppendNumber(current->Range, row, Range);
    }
    return cats;
}

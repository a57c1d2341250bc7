#pragma once

#include "balance/import/sheet.h"
#include "core/records/cat_records.h"
#include "core/records/level_records.h"
#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

#include <functional>
#include <map>
#include <utility>

/// Turns the spreadsheet's tables into balance records. docs/balance.md shows the layouts.
class ConverterSheetData : public Behaviour {
public:
    /// One entry per kind, in the order of the sheet.
    using CatTable = std::vector<std::pair<ItemType, CatStats>>;

    static inline Ref<ConverterSheetData> Instance;

    /// Ranges, each a tab's name, an exclamation mark and cells.
    std::string difficultyMode;
    /// At index level - 1.
    std::vector<std::string> levelsSheetRange;
    std::string enemyStats;
    std::string catStats;

    // Each requests its table. The callback, if any, runs only once that has arrived and converted.
    void InitializeLevelDifficultyMode(std::function<void(std::vector<DifficultyModes>)> callback) const;
    void InitializeLevelManager(std::function<void(std::vector<LevelInfo>)> callback);
    /// Rewrites health, speed and damage of the kinds that both the sheet and `enemiesList` have. The
    /// list must outlive the request.
    void InitializeEnemyStats(std::vector<EnemyStatsInfo>& enemiesList, Action OnSuccess) const;
    void InitializeCatStats(std::function<void(CatTable)> callback) const;

    // They throw when a row or cell that the layout needs is missing.
    static std::vector<DifficultyModes> ConvertDifficultyModes(const SheetRows& rows);
    static std::vector<EnemyStatsInfo> ConvertEnemyStats(const SheetRows& rows);
    static CatTable ConvertCatStats(const SheetRows& rows);
    /// Nothing when the sheet is not laid out as a level.
    static std::optional<LevelInfo> ConvertToLevelInfo(const SheetRows& rows);

    /// 0 for a cell that is absent or no number.
    static int GetIntFromRow(const SheetRow& row, int index);
    static float GetFloatFromRow(const SheetRow& row, int index);

    /// The level sheets received so far, in level order.
    std::vector<SheetRows> GetSortedLevelData() const;

protected:
    void OnEnable() override { Instance = this; }
    bool RunsInEditor() const override { return true; }

private:
    std::vector<LevelInfo> ConvertLevels() const;

    /// By index in `levelsSheetRange`.
    std::map<std::size_t, SheetRows> _levelSheetDataMap;
};

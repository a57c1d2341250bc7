/*
 * Imports the spreadsheet by running the sync component in an engine that is not playing. The
 * tables loaded from the files go into holder components, the sync replaces them there, and its
 * saving of the scene lands in BalanceFiles, which copies them back and writes the files.
 * ImportBalance turns the frames until the sync is over, then throws or returns a summary against
 * a copy taken beforehand.
 */
#include "balance_sync/balance_import.h"

#include "balance/balance.h"
#include "balance/enemy_stats_controller.h"
#include "balance/import/converter_sheet_data.h"
#include "balance/import/google_sheet_remote_config.h"
#include "balance/level_difficulty_controller.h"
#include "core/level_manager.h"
#include "platform/editor/scene_store.h"
#include "platform/engine.h"
#include "platform/scene/scenes.h"

#include <fmt/format.h>

#include <exception>
#include <thread>

namespace {

// Serves as both the sleep and the frame's length, so engine time keeps roughly in step with real
// time.
constexpr std::chrono::duration<float> FrameTime{0.005F};

void SetRanges(ConverterSheetData& converter) {
    // Cells outside a range are not fetched: a row past 200 on the enemies' sheet, for instance,
    // would not be imported.
    converter.difficultyMode = "Difficulty!A1:Z6";
    converter.enemyStats = "Enemies!A1:D200";
    converter.catStats = "Cats!A1:F200";
    converter.levelsSheetRange = {"Level1!A1:ZZ200", "Level2!A1:ZZ200", "Level3!A1:ZZ200", "Level4!A1:ZZ200",
                                  "Level5!A1:ZZ200"};
}

/// The four holders of imported tables, and nothing else of the battle scene.
SceneObject& BuildHolders(const Balance& balance) {
    SceneObject& holders = Scenes::NewObject("Balance");
    // SaveScene reads back these same four fields. A table added here has to be added there too,
    // or its import never reaches the files.
    holders.Add<LevelManager>()._levelInfos = balance.levels;
    holders.Add<EnemyStatsController>()._enemyStatsInfoList = balance.enemies;
    holders.Add<SquadDataController>()._listofCatData = balance.cats;
    holders.Add<LevelDifficultyController>()._modes = balance.difficulty.Modes;
    return holders;
}

/// Saving the holders' scene means writing the balance files.
struct BalanceFiles : SceneStore {
    // Must stay above `balance`: members are built in this order, and the balance is loaded from
    // this directory, not from the moved-out parameter.
    std::filesystem::path directory;
    Balance balance;
    /// The frame loop would swallow it.
    std::exception_ptr failure = std::make_exception_ptr(std::runtime_error("nothing was saved"));

    explicit BalanceFiles(std::filesystem::path from)
        : directory(std::move(from)), balance(LoadBalance(directory)) {}

    void SaveScene(const SceneObject& holders) override {
        // Only the imported tables are overwritten; the rest of `balance` keeps what was loaded
        // and is written back with them.
        balance.levels = holders.Get<LevelManager>()._levelInfos;
        balance.enemies = holders.Get<EnemyStatsController>()._enemyStatsInfoList;
        balance.cats = holders.Get<SquadDataController>()._listofCatData;
        balance.difficulty.Modes = holders.Get<LevelDifficultyController>()._modes;
        try {
            SaveImportedTables(balance, directory);
            failure = nullptr;
        } catch (const std::exception&) {
            // Kept for ImportBalance, which throws it again once the loop has ended.
            failure = std::current_exception();
        }
    }
};

std::string Summary(const Balance& before, const Balance& after) {
    std::size_t waves = 0;
    for (const LevelInfo& level : after.levels) waves += level.WaveInfos.size();
    int changedEnemies = 0;
    // Kinds are paired by index, so `before` must hold at least as many enemies as `after`, in the
    // same order. An enemy with two changed numbers counts once.
    for (std::size_t i = 0; i < after.enemies.size(); ++i) {
        const auto imported = [](const EnemyStatsInfo& enemy) {
            return std::tie(enemy.Health, enemy.MoveSpeed, enemy.Damage);
        };
        if (imported(before.enemies[i]) != imported(after.enemies[i])) ++changedEnemies;
    }
    return fmt::format("{}: replaced the levels by {}, with {} waves in all\n", LevelsFile,
                       after.levels.size(), waves) +
           fmt::format("{}: replaced the numbers of {} of {} kinds\n", EnemiesFile, changedEnemies,
                       after.enemies.size()) +
           fmt::format("{}: replaced all {} kinds\n", CatsFile, after.cats.size()) +
           fmt::format("{}: replaced all {} modes\n", DifficultyFile, after.difficulty.Modes.size());
}

}  // namespace

std::string ImportBalance(const std::filesystem::path& directory, const SheetAccess& access,
                          HttpClient& http) {
    // Outlives the engine, which keeps a pointer to it.
    BalanceFiles files{directory};
    // A copy, because saving overwrites `files.balance` and the summary needs the old numbers.
    const Balance before = files.balance;
    Engine engine{{.http = &http, .isPlaying = false, .sceneStore = &files}, Vec2{1}};

    SceneObject& holders = BuildHolders(before);
    SetRanges(holders.Add<ConverterSheetData>());
    auto& sheets = holders.Add<GoogleSheetRemoteConfig>();
    // Ends the address in exactly one added slash at most: "a/b" becomes "a/b/", and "a/b/" stays.
    sheets.baseUrl = access.baseUrl.ends_with('/') ? access.baseUrl : access.baseUrl + '/';
    sheets.SetSheetId(access.sheetId);
    sheets.SetApiKey(access.apiKey);

    sheets.Sync();
    // The sync advances only through these frames, so the loop has to keep turning them until it
    // reports its end.
    while (sheets.IsSyncing()) {
        std::this_thread::sleep_for(FrameTime);
        engine.Frame(FrameTime.count());
    }
    // Asked before `failure`, which would still say "nothing was saved" and hide which ranges were
    // at fault.
    if (!sheets.FailedRanges().empty())
        throw std::runtime_error(fmt::format("could not import {}", fmt::join(sheets.FailedRanges(), ", ")));
    if (files.failure) std::rethrow_exception(files.failure);
    return Summary(before, files.balance);
}

#pragma once

#include "balance/battle_tables.h"
#include "balance/card_tables.h"
#include "balance/hero_tables.h"
#include "balance/offer_chances.h"
#include "balance/talent_tables.h"
#include "balance/upgrade_prices.h"

#include <filesystem>

/// Every number that the game is tuned by: one member for each file in assets/balance.
struct Balance {
    std::vector<LevelInfo> levels;
    std::vector<EnemyStatsInfo> enemies;
    std::vector<SquadDataController::CatsStatsData> cats;
    HeroTables heroes;
    DifficultySettings difficulty;
    LevelRewards rewards;
    CardSettings cards;
    UpgradePrices upgrades;
    TalentSettings talents;
    OfferChances offers;
};

/// Reads and checks all files. Throws a `BalanceError` that names the file and the field at fault.
Balance LoadBalance(const std::filesystem::path& directory);

/// Throws a `BalanceError` for the first value that the game could not be played with.
void CheckBalance(const Balance& balance);

/// Rewrites the four files that the spreadsheet import feeds: levels, enemies, cats and difficulty.
/// Throws a `BalanceError` when a file cannot be written, or, before touching any, when the check fails.
void SaveImportedTables(const Balance& balance, const std::filesystem::path& directory);

/*
 * Gathers the tuning tables from their files into one `Balance` and checks them together. Reading
 * comes first for all ten tables, so a file that cannot be read is reported ahead of a bad value
 * in another.
 */
#include "balance/balance.h"

#include "balance/field.h"

Balance LoadBalance(const std::filesystem::path& directory) {
    const auto open = [&](std::string_view file) { return Field::Open(directory / file); };
    Balance balance;
    balance.levels = ReadLevels(open(LevelsFile));
    balance.enemies = ReadEnemies(open(EnemiesFile));
    balance.cats = ReadCats(open(CatsFile));
    balance.heroes = ReadHeroes(open(HeroesFile));
    balance.difficulty = ReadDifficulty(open(DifficultyFile));
    balance.rewards = ReadRewards(open(RewardsFile));
    balance.cards = ReadCards(open(CardsFile));
    balance.upgrades = ReadUpgrades(open(UpgradesFile));
    balance.talents = ReadTalents(open(TalentsFile));
    balance.offers = ReadOffers(open(OffersFile));
    // An exception from here leaves the function before the return, so a caller gets a checked
    // balance or none.
    CheckBalance(balance);
    return balance;
}

void CheckBalance(const Balance& balance) {
    CheckLevels(balance.levels);
    CheckEnemies(balance.enemies);
    CheckCats(balance.cats);
    CheckHeroes(balance.heroes);
    CheckDifficulty(balance.difficulty);
    CheckRewards(balance.rewards);
    CheckCards(balance.cards);
    CheckUpgrades(balance.upgrades);
    CheckTalents(balance.talents);
    CheckOffers(balance.offers);
}

/*
 * Reads the two price lists into one struct and, as a separate step, requires each list to hold an
 * entry and each entry to be at least 1. Their lengths may differ.
 */
#include "balance/upgrade_prices.h"

#include "balance/field.h"

namespace {

void CheckPrices(const Place& place, const std::vector<int>& prices) {
    place.Require(!prices.empty(), "needs at least one entry");
    for (std::size_t level = 0; level < prices.size(); ++level) place[level].RequireAtLeast(prices[level], 1);
}

}  // namespace

UpgradePrices ReadUpgrades(const Field& file) {
    return {.cards = file["Cards"].List(&Field::Integer), .gold = file["Gold"].List(&Field::Integer)};
}

void CheckUpgrades(const UpgradePrices& prices) {
    const Place file{UpgradesFile};
    CheckPrices(file["Cards"], prices.cards);
    CheckPrices(file["Gold"], prices.gold);
}

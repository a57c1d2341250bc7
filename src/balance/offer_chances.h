#pragma once

#include "core/records/item_records.h"

#include <vector>

class Field;

inline constexpr auto OffersFile = "offers.json";

/// What the item table offers, and how often.
struct OfferChances {
    std::vector<ItemCategoryChanceInfo> categories;
    /// The special offers, which are rolled first.
    std::vector<ItemSpawnChanceInfo> beforeWave;
    std::vector<ItemSpawnChanceInfo> reroll;
};

OfferChances ReadOffers(const Field& file);
void CheckOffers(const OfferChances& offers);

#pragma once

#include "core/records/card_records.h"

#include <vector>

class Field;

inline constexpr auto CardsFile = "cards.json";

struct CardSettings {
    /// In percent. A is rolled first, then B; C takes the rest.
    std::vector<CardsCategoryChanceInfo> Chances;
    /// Without their pictures and texts, which are made from these numbers.
    std::vector<CardInfo> Cards;
};

CardSettings ReadCards(const Field& file);
void CheckCards(const CardSettings& cards);

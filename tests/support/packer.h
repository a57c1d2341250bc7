#pragma once

#include "core/records/enums.h"
#include "support/test_engine.h"

#include <set>

class Item;

struct PlayStyle {
    /// A sensible player merges, packs tightly, trades weak cats for strong ones, rerolls, picks the best
    /// card and fires ultimates. A careless one places what fits and takes the first card.
    bool isSensible = true;
    /// Kinds that are left on the table.
    std::set<ItemType> shunned{};
};

/// Moves what is worth moving from the table onto the board, by pointer.
void PackOffer(TestEngine& game, const PlayStyle& style);

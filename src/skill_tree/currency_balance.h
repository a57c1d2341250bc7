#pragma once

#include "platform/base/event.h"

namespace SkillTree {

/// The talent tree's view of the player's gold.
class ICurrencyBalance {
public:
    /// The game's gold. Must be set before the tree's first frame.
    static inline ICurrencyBalance* CoinBalance = nullptr;

    Event<> OnUpdate;

    virtual ~ICurrencyBalance() = default;

    virtual bool CanAfford(int amount) const = 0;
    virtual void Collect(int amount) = 0;
    virtual void Spend(int amount) = 0;
    /// Raises `OnUpdate`.
    virtual void UpdatedBalance() = 0;
};

}  // namespace SkillTree

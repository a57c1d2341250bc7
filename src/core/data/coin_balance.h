#pragma once

#include "core/data/money_data.h"
#include "skill_tree/currency_balance.h"

/// The stored gold as the talent tree sees it.
class CoinBalance final : public SkillTree::ICurrencyBalance {
public:
    /// The one instance, which lives as long as the process.
    static CoinBalance& Shared() {
        static CoinBalance balance;
        return balance;
    }

    bool CanAfford(int amount) const override { return MoneyData::IsEnough(amount); }
    void Collect(int amount) override { MoneyData::Add(static_cast<float>(amount)); }
    void Spend(int amount) override { MoneyData::Spend(amount); }
    void UpdatedBalance() override { OnUpdate.Raise(); }
};

/*
 * Reads and changes the stored gold. Add and Spend share one path, which stores the sum, fires the
 * coin event and then updates the talent tree's balance.
 */
#include "core/data/money_data.h"

#include "core/data/coin_balance.h"
#include "core/events_manager.h"
#include "platform/storage/preferences.h"

namespace {

constexpr auto GoldKey = "MoneyAmount";

}  // namespace

float MoneyData::Amount() { return Preferences::GetFloat(GoldKey); }

void MoneyData::SetAmount(float amount) { Preferences::SetFloat(GoldKey, amount); }

void MoneyData::Add(float amount) {
    // Stored before the two notices go out, so that listeners read the new amount.
    SetAmount(Amount() + amount);
    EventsManager::FireOnCoinChange();
    CoinBalance::Shared().UpdatedBalance();
}

void MoneyData::Spend(int amount) { Add(-static_cast<float>(amount)); }

bool MoneyData::IsEnough(int amount) { return Amount() >= static_cast<float>(amount); }

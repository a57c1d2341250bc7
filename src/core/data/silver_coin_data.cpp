/*
 * Resets and changes the silver held in memory, and fires the change event once the value is set.
 */
#include "core/data/silver_coin_data.h"

#include "core/events_manager.h"

void SilverCoinData::Initialize() {
    Amount = 0;
    EventsManager::FireOnSilverCoinChange();
}

void SilverCoinData::Add(float amount) {
    Amount += amount;
    EventsManager::FireOnSilverCoinChange();
}

void SilverCoinData::Spend(int amount) { Add(-static_cast<float>(amount)); }

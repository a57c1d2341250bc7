/*
 * Two counters redraw themselves from the stored amounts whenever a change event is raised. At
 * game start the gold counter closes and the silver one opens, which then gives way to the
 * maximized grid and to the end of the battle.
 */
#include "screens/hud/coin_holder_ui.h"

#include "core/data/money_data.h"
#include "core/data/silver_coin_data.h"
#include "core/events_manager.h"
#include "platform/base/numbers.h"
#include "platform/ui/text.h"

void CoinHolderUI::OnCreate() {
    EventsManager::OnCoinChange.Add(this, &CoinHolderUI::UpdateText);
    EventsManager::OnGameStart.Add(this, &CoinHolderUI::Close);
    UpdateText();
}

void CoinHolderUI::UpdateText() { _text->text = NumberText(MoneyData::Amount()); }

void SilverCoinHolderUI::OnCreate() {
    EventsManager::OnSilverCoinChange.Add(this, &SilverCoinHolderUI::UpdateText);
    EventsManager::OnWin.Add(this, &SilverCoinHolderUI::Close);
    EventsManager::OnGameOver.Add(this, &SilverCoinHolderUI::Close);
    EventsManager::OnGridMaximize.Add(this, &SilverCoinHolderUI::Close);
    EventsManager::OnGridMinimize.Add(this, &SilverCoinHolderUI::Open);
    EventsManager::OnGameStart.Add(this, &SilverCoinHolderUI::Open);
    // Draws the amount afresh for the new battle, without relying on a change event.
    EventsManager::OnGameStart.Add(this, &SilverCoinHolderUI::UpdateText);
    // Game over closed the counter, so a revival has to open it again.
    EventsManager::OnRevive.Add(this, &SilverCoinHolderUI::Open);
    UpdateText();
}

void SilverCoinHolderUI::UpdateText() { _text->text = NumberText(SilverCoinData::Amount); }

/*
 * Stands between the fall of the base and the lost battle: the first fall opens the offer, while a
 * refusal or a later fall fires game over. An earned advertisement ends in GrantRevive, which pays
 * silver, announces the revive and closes the panel.
 */
#include "screens/results/revive_panel_ui.h"

#include "core/audio/sounds.h"
#include "core/data/silver_coin_data.h"
#include "core/events_manager.h"
#include "core/run/time_manager.h"
#include "screens/rewarded_offer.h"

void RevivePanelUI::OnFirstFrame() {
    EventsManager::OnBaseDestroyed.Add(this, &RevivePanelUI::Open);
    EventsManager::OnBaseDestroyed.Add(&TimeManager::Pause);
    // A lost battle never resumes, so the hold on game time stays.
    EventsManager::OnGameOver.Add(this, [this] { UIPanel::Close(); });
}

void RevivePanelUI::Open() {
    if (reviveCount != 0) {
        EventsManager::FireOnGameOver();
        return;
    }
    Sounds::Play(SoundTypes::Lose, VolumeLevels::Medium);
    PausingPanel::Open();
    // Counts the offer and not its acceptance: from here on the next fall is final.
    reviveCount = 1;
}

void RevivePanelUI::NoThanks() {
    if (IsOpen()) EventsManager::FireOnGameOver();
}

void RevivePanelUI::Revive() { ShowRewardedFor(*this, "Revive", &RevivePanelUI::GrantRevive); }

void RevivePanelUI::GrantRevive() {
    // The reward can arrive after the panel has closed; nothing is granted then.
    if (!IsOpen()) return;
    SilverCoinData::Add(SilverGift);
    Sounds::Play(SoundTypes::Upgrade, VolumeLevels::Medium);
    EventsManager::FireOnRevive();
    Close();
}

/*
 * Unlocks the save slot by one of three routes: free, for silver or through a rewarded offer. All
 * of them end in UnlockAndClose, which has to unlock first, because that hides the free option and
 * Close does nothing while it shows.
 */
#include "grid/save_equipment_panel_ui.h"

#include "core/audio/sounds.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "screens/rewarded_offer.h"

namespace {

void Play(SoundTypes sound) { Sounds::Play(sound, VolumeLevels::Medium); }

}  // namespace

void SaveEquipmentPanelUI::Open() {
    EventsManager::FireOnSaveEquipmentPanelOpen();
    _free->SetActive(TutorialData::IsItemSaveStarted);
    UIPanel::Open();
    _fader->SetActive(!SilverCoinData::IsEnough(Price));
    Play(SoundTypes::UiClick);
}

void SaveEquipmentPanelUI::Close() {
    if (_free->IsActive()) return;
    UIPanel::Close();
    Play(SoundTypes::UiClick);
}

void SaveEquipmentPanelUI::Free() {
    Play(SoundTypes::Upgrade);
    UnlockAndClose();
}

void SaveEquipmentPanelUI::BuySaveEquipment() {
    // Tested again at the moment of buying; a refusal plays a sound, spends nothing and leaves the
    // dialog open.
    if (!SilverCoinData::IsEnough(Price)) {
        Play(SoundTypes::UpgradeUnavaible);
        return;
    }
    SilverCoinData::Spend(Price);
    Free();
}

void SaveEquipmentPanelUI::OpenWithRewarded() {
    Play(SoundTypes::UiClick);
    ShowRewardedFor(*this, "OpenWithRewarded", &SaveEquipmentPanelUI::UnlockAndClose);
}

void SaveEquipmentPanelUI::UnlockAndClose() {
    UnlockSaveEquipment();
    Close();
}

void SaveEquipmentPanelUI::UnlockSaveEquipment() {
    TutorialData::SetIsItemSaveComplete(true);
    // From here on, Open no longer shows the free option unless the flag is set again.
    TutorialData::IsItemSaveStarted = false;
    _free->SetActive(false);
    _saveEquipmentLockedGO->SetActive(false);
    _saveEquipmentUnlockedGO->SetActive(true);
}

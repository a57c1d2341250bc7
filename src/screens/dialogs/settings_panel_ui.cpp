/*
 * Adds a click sound to opening and closing the pausing settings panel, and shows the home button
 * once a game starts.
 */
#include "screens/dialogs/settings_panel_ui.h"

#include "core/audio/sounds.h"
#include "core/events_manager.h"

void SettingsPanelUI::OnCreate() {
    EventsManager::OnGameStart.Add(this, [this] { _homeBTN->SetActive(true); });
}

void SettingsPanelUI::Open() {
    PausingPanel::Open();
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
}

void SettingsPanelUI::Close() {
    PausingPanel::Close();
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
}

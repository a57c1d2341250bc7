/*
 * Hides the save slot on level 2, brings it out 0.2 seconds after wave 1 ends, and taps at it
 * until its panel opens. `OnWaveStart` notes the wave number that `OnWaveEnd` checks, and
 * withdraws the pointing if the player fights on.
 */
#include "tutorials/tips/item_save_tutorial.h"

#include "core/data/level_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/m_utils.h"
#include "platform/ui/image.h"

#include <utility>

namespace {

constexpr int SaveSlotLevel = 2;
constexpr float SaveSlotDelay = 0.2F;

}  // namespace

void ItemSaveTutorial::OnCreate() {
    if (TutorialData::IsItemSaveComplete() || LevelData::Level() != SaveSlotLevel) {
        SetEnabled(false);
        return;
    }
    _saveEquipmentLockedIMG->Object().SetActive(false);
    EventsManager::OnWaveStart.Add(this, &ItemSaveTutorial::OnWaveStart);
    EventsManager::OnWaveEnd.Add(this, &ItemSaveTutorial::OnWaveEnd);
    EventsManager::OnSaveEquipmentPanelOpen.Add(this, &ItemSaveTutorial::Complete);
}

void ItemSaveTutorial::OnWaveStart(int waveNumber) {
    _waveNumber = waveNumber;
    // A player who passes the tip by must not fight in the dark. The gift keeps.
    if (_text->IsActive()) StopPointing();
}

void ItemSaveTutorial::OnWaveEnd() {
    if (_waveNumber == 1 && !_complete) Tween::After(*this, SaveSlotDelay, [this] { Open(); });
}

void ItemSaveTutorial::Open() {
    SceneObject& slot = _saveEquipmentLockedIMG->Object();
    // The slot and the flag come before the visibility check, so a quick start of the next wave
    // costs the player only the pointing.
    slot.SetActive(true);
    TutorialData::IsItemSaveStarted = true;
    // The next wave may have been started already.
    if (!slot.IsShown()) return;
    _text->SetActive(true);
    M_Utils::StartFadeFocus(*_saveEquipmentLockedIMG, true);
    ShowTutorial();
}

void ItemSaveTutorial::ShowTutorial() {
    if (!_complete) _hint.Tap(_saveEquipmentLockedIMG->Object().Child(0));
}

void ItemSaveTutorial::Complete() {
    if (std::exchange(_complete, true)) return;
    EventsManager::OnSaveEquipmentPanelOpen.Remove(this, &ItemSaveTutorial::Complete);
    StopPointing();
    SetEnabled(false);
}

// Leaves `_complete` alone: after a wave start has called this, opening the slot still reaches
// `Complete`.
void ItemSaveTutorial::StopPointing() {
    M_Utils::StopFadeFocus();
    _hint.End();
    _text->SetActive(false);
}

/*
 * Controls when the button for automatic ultimates changes and which background the leave prompt
 * wears. Status changes reach that button only after a cat of MaxCatLevel has been created, and
 * not on level 1.
 */
#include "screens/dialogs/are_you_sure.h"

#include "core/data/level_data.h"
#include "core/data/rewarded_data.h"
#include "core/events_manager.h"
#include "platform/ui/image.h"

void AreYouSureAutoUltimate::OnCreate() {
    Instance = this;
    if (RewardedData::IsAutoUltimate) SetEnabled(false);
    EventsManager::OnItemCreate.Add(this, [this](ItemType, int level) {
        if (level == MaxCatLevel) canShow = true;
    });
    OnRewardedStatusChange(false);
}

void AreYouSureAutoUltimate::OnRewardedStatusChange(bool status) {
    if (canShow && LevelData::Level() != 1) _autoUltimate->SetActive(status && !RewardedData::IsAutoUltimate);
}

void AreYouSureHome::Open() {
    UIPanel::Open();
    BG->sprite = gridPanel->IsActive() ? tutorialExit : normalExit;
}

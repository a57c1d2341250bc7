/*
 * Shows the cards of the two later cats only if the level each joins on has been attempted, judged
 * once when the panel is created.
 */
#include "screens/cats/cats_panel_ui.h"

#include "core/data/level_data.h"
#include "core/events_manager.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr int ZeusJoinsOnLevel = 2;
constexpr int SniperJoinsOnLevel = 3;

}  // namespace

void CatsPanelUI::OnCreate() {
    _zeus->SetActive(LevelData::AttemptCountOfSpecificLevel(ZeusJoinsOnLevel) > 0);
    _sniper->SetActive(LevelData::AttemptCountOfSpecificLevel(SniperJoinsOnLevel) > 0);
    FollowTabs(EventsManager::OnCatsPanelSelected);
}

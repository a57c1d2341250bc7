/*
 * Opens at game start on level 2 or 3 if that level has no attempts yet, showing one of two cats.
 * The filter sits in `Open` itself, so direct calls pass through it too.
 */
#include "tutorials/tips/new_cat_tutorial.h"

#include "core/audio/sounds.h"
#include "core/data/level_data.h"
#include "core/events_manager.h"

namespace {

constexpr int ZeusLevel = 2;
constexpr int SniperLevel = 3;

}  // namespace

void NewCatTutorial::OnCreate() { EventsManager::OnGameStart.Add(this, &NewCatTutorial::Open); }

void NewCatTutorial::Open() {
    const int level = LevelData::Level();
    if ((level != ZeusLevel && level != SniperLevel) || LevelData::AttemptCountOfSpecificLevel(level) != 0)
        return;
    (level == ZeusLevel ? _zeus : _sniper)->SetActive(true);
    Sounds::Play(SoundTypes::Upgrade, VolumeLevels::Loud);
    UIPanel::Open();
}

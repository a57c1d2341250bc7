/*
 * Puts process-wide statics back to a starting state, so that a game begun later in the same
 * process inherits neither listeners, time and experience nor tutorial flags and cached textures
 * from the one before.
 */
#include "core/data/rewarded_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/run/time_manager.h"
#include "core/run/xp_manager.h"
#include "services/analytic_helper.h"
#include "services/face_book_utility.h"
#include "support/test_game.h"

// Whatever the battle scene resets at its creation needs no line here.
void ForgetProcessState() {
    EventsManager::Initialize();
    TimeManager::Initialize();
    XpManager::Initialize();
    RewardedData::IsAutoUltimate = false;
    TutorialData::IsItemSaveStarted = false;
    TutorialData::IsDaggerMergeComplete = false;
    TutorialData::IsShurikenMergeComplete = false;
    Analytics::AnalyticHelper::_isTutorial = false;
    FaceBookUtility::_textures.clear();
}

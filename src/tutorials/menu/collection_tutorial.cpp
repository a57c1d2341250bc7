/*
 * Plays the collection's opening, lights its tab, and says goodbye once the tab's panel is
 * selected. `BeginIfDue` lets it start after the cats' tutorial, when `AttemptComplete` has
 * reached 2. From then on `_complete` tells two waits apart: while it is false the selection
 * counts, and afterwards any press counts.
 */
#include "tutorials/menu/collection_tutorial.h"

#include "core/data/level_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "platform/input/input.h"

#include <utility>

namespace {

constexpr int BattlesBeforeCollection = 2;

}  // namespace

bool CollectionTutorial::BeginIfDue() {
    const bool isDue = TutorialData::IsUpgradeCatsComplete() && !TutorialData::IsCollectionComplete() &&
                       LevelData::AttemptComplete() >= BattlesBeforeCollection;
    if (isDue) ShowCollectionOpening();
    return isDue;
}

void CollectionTutorial::ShowCollectionOpening() {
    PlayOpening(*_fadePanel, *_boomPanel, EventsManager::OnCollectionUnlockedComplete, [this] {
        _blocker->SetActive(true);
        _text->SetActive(true);
        LightTab(*_collectionBottomBG, *_blocker2, *focuser);
        EventsManager::OnCollectionPanelSelected.Add(this, &CollectionTutorial::CompleteTutorial);
    });
}

void CollectionTutorial::CompleteTutorial() {
    // A second call finds `true` and leaves, so the progress is set once and the parting words
    // cannot return.
    if (std::exchange(_complete, true)) return;
    EventsManager::OnCollectionPanelSelected.Remove(this, &CollectionTutorial::CompleteTutorial);
    TutorialData::SetIsCollectionComplete(true);
    focuser->SetActive(false);
    _blocker->SetActive(false);
    SayGoodbye();
}

void CollectionTutorial::OnFrame() {
    if (!_complete || !Input::WasPointerPressed()) return;
    _textToBattle->SetActive(false);
    SetEnabled(false);
}

/*
 * Offers the free reroll after the first placing is done and three items stand on the grid.
 * OnFrame lights the button and starts the tapping hand, which repeats until OnReroll ends the
 * stage and opens the merging step.
 */
#include "tutorials/first_battle/reroll_stage.h"

#include "core/events_manager.h"
#include "core/instances.h"
#include "grid/squad_creator.h"

namespace {

constexpr int FirstOfferSize = 3;

}  // namespace

void RerollStage::OnFirstFrame() { EventsManager::OnReroll.Add(this, &RerollStage::CompleteTutorial); }

void RerollStage::OnFrame() {
    // The step alone is not enough: the grid has to hold exactly three items too.
    if (IsAt(GuidedStep::Placed) && Instances::Instance->_SquadCreator->ItemCountOnGrid() == FirstOfferSize) {
        GoTo(GuidedStep::FreeRerollLit);
        Light(*_rerollBtn);
        _text->SetActive(true);
        _textBefore->SetActive(false);
    }
    // A separate test rather than an else, so lighting the button and starting the hand happen in
    // the same frame.
    if (IsAt(GuidedStep::FreeRerollLit)) {
        ShowTutorial();
        GoTo(GuidedStep::FreeReroll);
    }
}

void RerollStage::ShowTutorial() {
    if (!_complete) _hint.Tap(_rerollBtn->Child(0));
}

void RerollStage::CompleteTutorial() {
    if (_complete) return;
    EventsManager::OnReroll.Remove(this, &RerollStage::CompleteTutorial);
    _rerollBtn->SetActive(false);
    // At once: the reroll that is under way reads the step to choose its offer.
    Finish(*_text, GuidedStep::Merging);
}

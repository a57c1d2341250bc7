/*
 * Watches the remaining items being placed, then points at the paid reroll and ends the guidance
 * when it is used. OnFrame drives both parts from the step counter. Lifting an item cancels the
 * hint, and OnFrame starts it again once the pointer is up.
 */
#include "tutorials/first_battle/reroll_with_cost_stage.h"

#include "core/events_manager.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace {

/// Lets the board and the table come to rest before the hand takes aim.
constexpr float RestHintPause = 0.4F;

}  // namespace

void RerollWithCostStage::OnFirstFrame() {
    EventsManager::OnReroll.Add(this, &RerollWithCostStage::CompleteTutorial);
    EventsManager::OnSelectItem.Add(this, [this] {
        if (IsAt(GuidedStep::PlacingTheRest)) _hint.End();
    });
    _battleBTN->Clicked.Add(this, &RerollWithCostStage::OnBattlePressed);
}

void RerollWithCostStage::OnFrame() {
    if (IsAt(GuidedStep::PlacingTheRest)) {
        GuidePlacing();
    } else if (IsAt(GuidedStep::PaidRerollLit)) {
        ShowTutorial();
        GoTo(GuidedStep::PaidReroll);
    }
}

void RerollWithCostStage::GuidePlacing() {
    // The release is required as well, because the table is also empty while its last item is
    // being carried.
    if (IsTableEmpty() && Input::WasPointerReleased()) {
        GoTo(GuidedStep::PaidRerollLit);
        Light(*_rerollBtn);
        _text->SetActive(true);
    } else if (!IsTableEmpty() && !Input::IsPointerHeld() && !_hint.IsRunning()) {
        // The pending delay counts as running, so later frames do not queue a second hint. When
        // the drag has played out, this test passes again and repeats it.
        _hint.After(RestHintPause, [this] { ShowPlacing(endPoint); });
    }
}

void RerollWithCostStage::ShowTutorial() {
    if (!_complete) _hint.Tap(_rerollBtn->Child(0));
}

void RerollWithCostStage::CompleteTutorial() {
    // The free reroll fires the same event at an earlier step and must not end this stage.
    if (!IsAt(GuidedStep::PaidReroll)) return;
    EventsManager::OnReroll.Remove(this, &RerollWithCostStage::CompleteTutorial);
    _rerollRewardedBtn->SetActive(true);
    // This is the object to show; _battleBTN, differing only in case, is the button whose clicks
    // are watched.
    _battleBtn->SetActive(true);
    Finish(*_text, GuidedStep::Unguided);
}

void RerollWithCostStage::OnBattlePressed() {
    if (IsAt(GuidedStep::PlacingTheRest) || IsAt(GuidedStep::PaidRerollLit) || IsAt(GuidedStep::PaidReroll))
        _animatorCompleteGuideFirst->SetTrigger("Hint");
}

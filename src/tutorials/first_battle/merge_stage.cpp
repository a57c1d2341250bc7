/*
 * Leads the player through two merges and then the placing of what remains on the table. Each
 * level-up calls CompleteTutorial, which looks at the board afresh, shows the next thing to do and
 * returns until nothing is left. The two merge flags in TutorialData record how far this has come,
 * and RepeatPair uses them to choose which pair to show again. The waiters only repeat hints; the
 * counter is moved in CompleteTutorial.
 */
#include "tutorials/first_battle/merge_stage.h"

#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "grid/grid_manager.h"
#include "platform/input/input.h"

namespace {

constexpr float FirstPairDelay = 0.2F;
constexpr float PairHintPause = 0.5F;
constexpr float LastCatLanding = 0.3F;

}  // namespace

void MergeStage::Listen() {
    EventsManager::OnMergeItemTutorialStart.Add(this, &MergeStage::Open);
    EventsManager::OnItemLevelUP.Add(this, &MergeStage::CompleteTutorial);
}

void MergeStage::Open() {
    // An earlier guided battle may have left them set, which would forbid the very merge that is asked for.
    TutorialData::IsDaggerMergeComplete = TutorialData::IsShurikenMergeComplete = false;
    _hint.After(FirstPairDelay, [this] {
        // A quick player may be carrying one of the two already.
        if (!ShowPair(GridManager::IsAnyMergeableOnGridDagger)) _hint.Run(RepeatPair());
    });
    // A level-up may have completed the stage before; without this the hints would stay silent.
    _complete = false;
    _mergeTutorilImage->SetActive(true);
}

bool MergeStage::ShowPair(PairSearch search) {
    SceneObject* lower = nullptr;
    SceneObject* upper = nullptr;
    if (!search(lower, upper)) return false;
    // The hand drags the item with the smaller y onto the other, whichever the search names first.
    if (upper->Position().y < lower->Position().y) std::swap(lower, upper);
    ShowTutorial(*lower, *upper);
    return true;
}

void MergeStage::ShowTutorial(SceneObject& item1, SceneObject& item2) {
    if (_complete) return;
    _hint.Drag(item1.Child(0), item2.Child(1).Position(), MergePair, [this] { _hint.Run(RepeatPair()); });
}

Sequence MergeStage::RepeatPair() {
    // A press during the pause sends it back to waiting, so the hand does not appear over a drag.
    do {
        co_await Until{[] { return !Input::IsPointerHeld(); }};
        co_await Seconds{PairHintPause};
    } while (Input::IsPointerHeld());

    if (!TutorialData::IsDaggerMergeComplete)
        ShowPair(GridManager::IsAnyMergeableOnGridDagger);
    else if (!TutorialData::IsShurikenMergeComplete)
        ShowPair(GridManager::IsAnyMergeableOnGridShuriken);
}

void MergeStage::ShowTutorial2() {
    // An empty table ends the repetition here and leaves the rest to AwaitEmptyTable.
    if (!_complete && !IsTableEmpty()) ShowPlacing(endPoint, [this] { _hint.Run(RepeatPlacing()); });
}

Sequence MergeStage::RepeatPlacing() {
    co_await Until{[] { return !Input::IsPointerHeld(); }};
    ShowTutorial2();
}

void MergeStage::CompleteTutorial() {
    _hint.End();
    // After the first merge no Dagger pair is found, so the flag is set and the Shuriken pair is
    // shown. After the second neither is found, and the code goes on to the table.
    if (_complete || ShowPair(GridManager::IsAnyMergeableOnGridDagger)) return;
    TutorialData::IsDaggerMergeComplete = true;
    if (ShowPair(GridManager::IsAnyMergeableOnGridShuriken)) return;
    TutorialData::IsShurikenMergeComplete = true;

    if (!IsTableEmpty()) {
        ShowTutorial2();
        // Each level-up gets here anew, so the earlier wait is stopped to keep a single one. It is
        // held apart from the hint because End, called above, would stop it.
        _completion.Stop();
        _completion = Start(AwaitEmptyTable());
    } else if (IsAt(GuidedStep::Merging)) {
        _mergeTutorilImage->SetActive(false);
        _complete = true;
        GoTo(GuidedStep::Merged);
    }
}

Sequence MergeStage::AwaitEmptyTable() {
    co_await Until{[] { return IsTableEmpty() && !Input::IsPointerHeld(); }};
    co_await Seconds{LastCatLanding};
    // A cat picked up meanwhile may yet come back to the table, where the next step would strand it.
    co_await Until{[] { return !Input::IsPointerHeld(); }};
    // Goes through all the checks again, so a pair that has formed since is shown before the stage
    // can end.
    CompleteTutorial();
}

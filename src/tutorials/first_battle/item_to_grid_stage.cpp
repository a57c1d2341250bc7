/*
 * Opens the guided battle: it grants the starting cards and gold, hides part of the screen and has
 * the hand show where each cat goes. Play runs from the first frame and decides when the stage is
 * over, while SetInfos, OnItemLifted and Waiter keep the hint loop going beside it. Both meet in
 * _complete, which silences the loop.
 */
#include "tutorials/first_battle/item_to_grid_stage.h"

#include "core/data/cats_data.h"
#include "core/data/money_data.h"
#include "core/events_manager.h"
#include "platform/input/input.h"
#include "tutorials/first_battle/grid_layout_shift.h"

#include <utility>

namespace {

// Enough for the first upgrade on the cats screen.
constexpr int WelcomeCards = 5;
constexpr float WelcomeGold = 105;

constexpr float FirstHintDelay = 1;
constexpr float LiftListenerDelay = 0.1F;
constexpr float ShortestPlacing = 2;
constexpr float PlacingHintPause = 0.1F;

}  // namespace

void ItemToGridStage::Listen() {
    EventsManager::OnItemToGridTutorialStart.Add(this, &ItemToGridStage::SetInfos);
}

Sequence ItemToGridStage::Play() {
    CatsData::AddCard(ItemType::Axe, WelcomeCards);
    MoneyData::Add(WelcomeGold);
    EventsManager::FireOnGameStart();
    for (const Ref<SceneObject>& off : _offs) off->SetActive(false);
    // Saves the present positions before moving anything; ToBattleStage reads them back when the
    // first wave starts.
    GridLayoutShift::Apply(*_gridPivot, *_scrollView);
    Tween::After(*this, LiftListenerDelay,
                 [this] { EventsManager::OnSelectItem.Add(this, &ItemToGridStage::OnItemLifted); });

    // Until this has passed an empty table does not count, so one that is still to be filled
    // cannot end the stage.
    co_await Seconds{ShortestPlacing};
    co_await Until{[] { return IsTableEmpty() && !Input::IsPointerHeld(); }};
    CompleteTutorial();
}

void ItemToGridStage::SetInfos(SceneObject& /*item1*/, SceneObject& grid) {
    _text->SetActive(true);
    _centerGrid = grid;
    _hint.After(FirstHintDelay, [this] { ShowTutorial(); });
}

void ItemToGridStage::ShowTutorial() {
    if (_complete || IsTableEmpty()) return;
    // Cells are used in order as the table empties: three items left give index 0, two give 1, one
    // gives 2. More than three would make at() throw.
    ShowPlacing(endPoints.at(endPoints.size() - Table().Children().size()), [this] { _hint.Run(Waiter()); });
}

// It stays subscribed, and so gets the hand out of the way of every later drag as well.
void ItemToGridStage::OnItemLifted() {
    // The waiter starts only after the hand has shrunk, and ends without a hint once the stage is
    // complete.
    _hint.End().OnComplete([this] { _hint.Run(Waiter()); });
}

Sequence ItemToGridStage::Waiter() {
    co_await Until{[] { return !Input::IsPointerHeld(); }};
    co_await Seconds{PlacingHintPause};
    ShowTutorial();
}

void ItemToGridStage::CompleteTutorial() {
    if (std::exchange(_complete, true)) return;
    EventsManager::OnItemToGridTutorialStart.Remove(this, &ItemToGridStage::SetInfos);
    // The counter moves when the hand is gone, so RerollStage, which waits for Placed, cannot aim
    // it while it is still shrinking.
    _hint.End().OnComplete([] { GoTo(GuidedStep::Placed); });
    SetEnabled(false);
}

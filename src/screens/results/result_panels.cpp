/*
 * Ends a battle in a win or a loss: it counts the attempt, draws the rewards, pays them and fills
 * the panel. Both panels take their reward pool on the first frame and then wait for their event.
 * A win pays within that event, a loss after a delay, and both go through OpenAndPay.
 */
#include "screens/results/result_panels.h"

#include "balance/level_rewards_controller.h"
#include "core/audio/sounds.h"
#include "core/data/cats_data.h"
#include "core/data/level_data.h"
#include "core/data/money_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/run/time_manager.h"
#include "platform/timing/tween.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

namespace {

constexpr int FirstWinArcherCards = 5;
constexpr int FirstWinGold = 110;
constexpr float LoseDelaySeconds = 1;

const LevelRewardsController& Settings() { return *Instances::Instance->_LevelRewardsController; }

}  // namespace

void ResultPanel::OnFirstFrame() { _itemsList = RewardPool(LevelData::Level()); }

void ResultPanel::RecordFinishedAttempt() {
    TutorialData::SetIsComplete(true);
    LevelData::SetAttemptComplete(LevelData::AttemptComplete() + 1);
}

void ResultPanel::OpenAndPay(const RewardSettings& settings) {
    _doubleBtn->SetActive(false);
    PausingPanel::Open();
    // The pool goes in by value, so the draw can empty its copy while _itemsList stays whole.
    _rewards = DrawRewards(settings, _itemsList);
    MoneyData::Add(static_cast<float>(_rewards.gold));
    for (const auto& [kind, count] : _rewards.cards) CatsData::AddCard(kind, count);
    UpdateInfo();
}

void ResultPanel::UpdateInfo() {
    _goldText->text = std::to_string(_rewards.gold);
    for (const RewardInfo& view : _rewardsInfo) {
        const auto won = _rewards.cards.find(view.Type);
        // A kind that was not drawn is passed over, so its view stays hidden.
        if (won == _rewards.cards.end()) continue;
        view.Visual->SetActive(true);
        // Three cards read as 3 on the win panel and as x3 on the lose panel.
        view.Text->text = fmt::format("{}{}", _countPrefix, won->second);
    }
}

void WinPanel::OnFirstFrame() {
    ResultPanel::OnFirstFrame();
    EventsManager::OnWin.Add(this, &WinPanel::Open);
    // A missile still in flight can clear the last wave after the wall has fallen.
    EventsManager::OnGameOver.Add(this, [this] { EventsManager::OnWin.Remove(this, &WinPanel::Open); });
}

void WinPanel::Open() {
    RecordFinishedAttempt();
    LevelData::SetLevelClearance(LevelData::Level());
    Sounds::Play(SoundTypes::Win, VolumeLevels::WinLose);
    // These cards and this gold come on top of the drawn rewards and stay out of _rewards, so the
    // panel does not count them.
    if (LevelData::AttemptCount() == 1) {
        CatsData::AddCard(ItemType::Archer, FirstWinArcherCards);
        MoneyData::Add(FirstWinGold);
    }
    // Follows SetLevelClearance, which needs Level() as it stood before this step. The reward pool
    // is not affected, having been taken on the first frame.
    LevelData::LevelUp();
    OpenAndPay(
        {Settings().WinGoldAmountMinMax, Settings().ItemsWinMinMaxCount, Settings().ItemsWinMaxAmount});
}

void LosePanel::OnFirstFrame() {
    ResultPanel::OnFirstFrame();
    EventsManager::OnGameOver.Add(this, &LosePanel::Open);
}

void LosePanel::Open() {
    RecordFinishedAttempt();
    Sounds::Play(SoundTypes::Lose, VolumeLevels::WinLose);
    // Taken before the delay, so that the hold does not wait for the panel to open.
    TimeManager::Hold(*this);
    Tween::After(*this, LoseDelaySeconds, [this] {
        OpenAndPay({Settings().LoseGoldAmountMinMax, Settings().ItemsLoseMinMaxCount,
                    Settings().ItemsLoseMaxAmount});
    });
}

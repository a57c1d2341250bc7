/*
 * Keeps the display of a running wave current. Events open the panel at a wave's start and close
 * it at the wave's end, a win or a defeat, and each opening rewrites the wave counter. Each frame
 * reads the base's health to decide whether the heal button shows and with which face. A tap on it
 * leads through a rewarded offer to Heal, which works once.
 */
#include "screens/hud/game_play_panel_ui.h"

#include "battle/base/base.h"
#include "core/data/level_data.h"
#include "core/data/money_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "core/run/time_manager.h"
#include "core/run/xp_manager.h"
#include "platform/base/numbers.h"
#include "platform/timing/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/adaptation/text_with_underlay.h"
#include "screens/rewarded_offer.h"

#include <fmt/format.h>

namespace {

constexpr float LowHealth = 0.5F;
constexpr float CriticalHealth = 0.35F;
constexpr float XpGlideSeconds = 0.2F;

}  // namespace

void GamePlayPanelUI::OnCreate() {
    // The speed-boost button is missing only in the first wave of level 1.
    EventsManager::OnWaveStart.Add(
        this, [this](int wave) { _2xPivot->SetActive(wave != 1 || LevelData::Level() != 1); });
    EventsManager::OnWin.Add(this, &GamePlayPanelUI::Close);
    EventsManager::OnGameOver.Add(this, &GamePlayPanelUI::Close);
    EventsManager::OnWaveEnd.Add(this, &GamePlayPanelUI::Close);
    EventsManager::OnWaveStart.Add(this, &GamePlayPanelUI::Open);
    EventsManager::OnXpGained.Add(this, &GamePlayPanelUI::UpdateXpInfo);
    UpdateXpInfo();
}

void GamePlayPanelUI::OnFirstFrame() {
    OnRewardedStatusChange(false);
    // At creation the experience was still the last battle's.
    UpdateXpInfo();
}

void GamePlayPanelUI::OnFrame() {
    const float health = Base::Instance->GetHealthRatio();
    // The button needs health below half and an unused heal. At a ratio of 0.4 it wears _heal50,
    // at 0.3 _heal70.
    _heal50IMG->Object().SetActive(health < LowHealth && !_heal50Once);
    if (health <= LowHealth) _heal50IMG->sprite = health <= CriticalHealth ? _heal70 : _heal50;
}

void GamePlayPanelUI::Open() {
    UIPanel::Open();
    UpdateWaveText();
}

void GamePlayPanelUI::UpdateWaveText() {
    const auto [wave, waves] = Instances::Instance->_LevelManager->GetWaveAmount();
    _levelText->SetText(fmt::format("WAVE {}/{}", wave, waves));
}

void GamePlayPanelUI::UpdateXpInfo() {
    // A glide still under way would go on writing the fill, so it ends before the next one starts.
    Tween::KillAllOf(*_xpFillBar);
    // ShowFillBarFull overrides the real amount and sends the bar to 1.
    Tween::Fill(*_xpFillBar, XpManager::ShowFillBarFull ? 1 : XpManager::Amount, XpGlideSeconds);
}

void GamePlayPanelUI::UpdateMoneyText() { _moneyText->text = NumberText(MoneyData::Amount()) + "$"; }

void GamePlayPanelUI::OnRewardedStatusChange(bool state) { _2xSpeedIMG->Object().SetActive(state); }

void GamePlayPanelUI::UseHeal() { ShowRewardedFor(*this, "Heal50%", &GamePlayPanelUI::Heal); }

void GamePlayPanelUI::Heal() {
    // The flag is set only after a heal, so a reward granted again changes nothing.
    if (_heal50Once) return;
    TimeManager::Pause();
    Base::Instance->Heal50();
    _heal50Once = true;
    TimeManager::Resume();
}

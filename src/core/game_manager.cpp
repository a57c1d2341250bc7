/*
 * Prepares the shared state of a battle scene, ties the game's events to time, reports,
 * advertisements and silver, and counts the speed boost down. `OnCreate` resets the data and
 * subscribes; time and sound follow on the first frame. A battle ends by loading the same scene
 * again, and `OnDestroy` then drops the subscriptions, so that the next `OnCreate` starts from
 * empty events.
 */
#include "core/game_manager.h"

#include "battle/enemies/enemies_list.h"
#include "core/audio/sound_manager.h"
#include "core/audio/sounds.h"
#include "core/data/coin_balance.h"
#include "core/data/level_data.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "core/run/cards_bonus_result.h"
#include "core/run/time_manager.h"
#include "core/run/xp_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/numbers.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/timing/clock.h"
#include "platform/ui/text.h"
#include "screens/dialogs/are_you_sure.h"
#include "services/analytic_helper.h"
#include "services/sdk_manager.h"

#include <fmt/core.h>

namespace {

using Analytics::AnalyticHelper;

// An interstitial comes before the grid of every third wave and, past level 1, with every fifth wave.
constexpr int WavesPerGridAd = 3;
constexpr int WavesPerBattleAd = 5;

int CurrentWave() { return Instances::Instance->_LevelManager->CurrentWaveNumber(); }

// Runs after `CountAttempt` has raised the count, so unlike the start report this one includes the
// present battle.
void ReportLoss() { AnalyticHelper::LevelFail(LevelData::Level(), LevelData::AttemptCount()); }

void ReportWin() { AnalyticHelper::LevelComplete(LevelData::Level(), LevelData::AttemptCount()); }

void RestPlayer() { Instances::Instance->_PlayerAnimation->SetTrigger("Idle"); }

void CountAttempt() {
    // The report carries the number of battles before this one.
    AnalyticHelper::LevelStart(LevelData::Level(), LevelData::AttemptCount());
    LevelData::AddAttemptToSpecificLevel(LevelData::Level());
    LevelData::SetAttemptCount(LevelData::AttemptCount() + 1);
}

// The level manager raises the wave number before it signals the end of a cleared wave. After wave
// 2 `CurrentWave()` is therefore 3, and the advertisement precedes the grid for wave 3.
void AfterWave() {
    if (CurrentWave() % WavesPerGridAd == 0) SDKManager::sdkManager->ShowInterstitial();
    SilverCoinData::Add(static_cast<float>(CardsBonusResult::EachWaveGold));
}

// On level 2 waves 5, 10 and so on bring an advertisement; on level 1 none do.
void BeforeWave(int wave) {
    if (wave % WavesPerBattleAd == 0 && LevelData::Level() > 1) SDKManager::sdkManager->ShowInterstitial();
}

// These are plain functions with no owner object. Without the reset in `OnDestroy`, a reloaded
// scene would add them again and count each attempt twice.
void Subscribe() {
    EventsManager::OnGameOver.Add(&TimeManager::Pause);
    EventsManager::OnWin.Add(&TimeManager::Pause);
    EventsManager::OnRevive.Add(&TimeManager::Resume);
    EventsManager::OnGameOver.Add(&ReportLoss);
    EventsManager::OnWin.Add(&ReportWin);
    EventsManager::OnGamePause.Add(&RestPlayer);
    EventsManager::OnGameStart.Add(&CountAttempt);
    EventsManager::OnWaveEnd.Add(&AfterWave);
    EventsManager::OnWaveStart.Add(&BeforeWave);
}

/// At the engine's pace, not the boosted one.
void CountBoostDown() {
    // The clamp makes the timer end on exactly 0, which the comparison below relies on: 0.01 s
    // left minus a frame of 0.016 s gives 0, not -0.006.
    TimeManager::SetTimerFor2X(std::max(TimeManager::TimerFor2X() - Clock::FrameTime(), 0.0F));
    if (TimeManager::TimerFor2X() == 0) TimeManager::ToNormalSpeed();
}

// 125 seconds become "02:05".
std::string ClockText(float seconds) {
    const int whole = WholePart(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

void GameManager::OnCreate() {
    // Stored before `TutorialData::Initialize` sets the stage for this scene.
    if (DisableTutorial) TutorialData::SetIsComplete(true);
    EnemiesList::Initialize();
    CardsBonusResult::Initialize();
    SilverCoinData::Initialize();
    TutorialData::Initialize();
    // This early, so that no panel ever draws the last battle's bar.
    XpManager::Initialize();
    SkillTree::ICurrencyBalance::CoinBalance = &CoinBalance::Shared();

    Clock::SetTargetFrameRate(FrameRate);
    Input::SetMultiTouch(false);
    Subscribe();
}

void GameManager::OnFirstFrame() {
    AnalyticHelper::StartGame();
    TimeManager::Initialize();
    SoundManager::Instance->Initialize();
}

void GameManager::OnFrame() {
    if (TimeManager::TimerFor2X() <= 0) {
        _timerFor2xText->Object().Parent()->SetActive(false);
        return;
    }
    // While time stands still the boost does not run down, but its text is still refreshed.
    if (TimeManager::Time() > 0) CountBoostDown();
    _timerFor2xText->text = ClockText(TimeManager::TimerFor2X());
}

// Clears the listeners of the whole hub, not only those added here.
void GameManager::OnDestroy() { EventsManager::Initialize(); }

void GameManager::Restart() { Scenes::Load(SceneName); }

void GameManager::AbadonLevel() {
    // Only level 1 keeps the wave reached, and never a lower one: with 3 stored, leaving in wave 5
    // stores 5, while leaving in wave 2 keeps 3.
    if (LevelData::Level() == 1 && CurrentWave() >= LevelData::Wave()) LevelData::SetWave(CurrentWave());
    TutorialData::SetIsComplete(true);
    Restart();
    Sounds::Play(SoundTypes::MenuBg, VolumeLevels::Background);
    Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
}

void GameManager::SpeedUp() {
    // The reward can arrive after the scene was reloaded. The callback therefore holds a `Ref`
    // that it can test, not a bare `this`.
    SDKManager::sdkManager->ShowRewarded("SpeedUp", [self = Ref<GameManager>{this}] {
        if (!self) return;
        TimeManager::Pause();
        self->EnableTimerCountdown();
        AreYouSure2X::Instance->Close();
        TimeManager::SpeedUp2X();
        // Heroes pick their new speed up on a resume.
        TimeManager::Resume();
    });
}

void GameManager::EnableTimerCountdown() { _timerFor2xText->Object().Parent()->SetActive(true); }

/*
 * Keeps the player's difficulty mode in the preferences and moves it one step after a clear win or
 * an early loss. SetDifficultyMode turns the stored or a forced mode into the current one, through
 * which the multipliers are looked up.
 */
#include "balance/level_difficulty_controller.h"

#include "balance/import/converter_sheet_data.h"
#include "battle/base/base.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "core/records/lookup.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"

#include <algorithm>

namespace {

constexpr auto ModeKey = "GameDifficultyType";

// Clamping on both reading and writing lets the judges add or subtract 1 freely: a step above
// VeryHard stays at VeryHard.
int NearestMode(int mode) {
    return std::clamp(mode, static_cast<int>(LevelDifficultType::Easy),
                      static_cast<int>(LevelDifficultType::VeryHard));
}

}  // namespace

int LevelDifficultyController::GameDifficultyType() {
    return NearestMode(Preferences::GetInt(ModeKey, static_cast<int>(LevelDifficultType::Norm)));
}

void LevelDifficultyController::SetGameDifficultyType(int mode) {
    Preferences::SetInt(ModeKey, NearestMode(mode));
}

void LevelDifficultyController::OnCreate() {
    // The map points into _modes, so changing that vector later requires a new index.
    if (Scenes::IsPlaying()) _modeMap = IndexByType(_modes);
}

void LevelDifficultyController::OnFirstFrame() {
    if (!Scenes::IsPlaying()) return;
    EventsManager::OnWin.Add(this, &LevelDifficultyController::JudgeWin);
    EventsManager::OnGameOver.Add(this, &LevelDifficultyController::JudgeLoss);
}

void LevelDifficultyController::SetDifficultyMode(int level) {
    const ForceLevelDifficulty& forced = EntryForLevel(_forceLevelDifficulty, level + 1);
    // Must be set before RangeMultipler is called, which looks up the entry of the current mode
    // and throws if there is none.
    _currentDifficulty = forced.Force ? forced.Type : static_cast<LevelDifficultType>(GameDifficultyType());
    Instances::Instance->_LevelManager->SetSpawnArea(RangeMultipler().x, RangeMultipler().y);
}

void LevelDifficultyController::JudgeWin() const {
    // Steps from the stored mode, even if this battle's was forced. The current mode stays until
    // the next SetDifficultyMode.
    if (Base::Instance->GetHealthRatio() >= DifficultyConditionHPWin)
        SetGameDifficultyType(GameDifficultyType() + 1);
}

void LevelDifficultyController::JudgeLoss() const {
    if (Instances::Instance->_LevelManager->CurrentWaveNumber() <= DifficultyConditionLose)
        SetGameDifficultyType(GameDifficultyType() - 1);
}

void LevelDifficultyController::HandleOnSync() {
    ConverterSheetData::Instance->InitializeLevelDifficultyMode(
        [this](std::vector<DifficultyModes> modes) { _modes = std::move(modes); });
}

/*
 * Runs a level's waves as a chain of waiting sequences: a press on the battle button starts
 * `RunWave`, which spawns the groups in turn and then closes the wave. One handle refers to the
 * running chain; it blocks a second start and lets a loss or a revive stop it. The wave number
 * counts from 1 and moves on only when a wave closes, which ends in either the next grid phase or
 * the win. The level has to be chosen before the first wave, because every step reads the record
 * copied at that point.
 */
#include "core/level_manager.h"

#include "balance/enemy_stats_controller.h"
#include "balance/import/converter_sheet_data.h"
#include "balance/level_difficulty_controller.h"
#include "battle/base/base.h"
#include "battle/enemies/enemies_list.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/summon_spawner.h"
#include "core/audio/sounds.h"
#include "core/data/level_data.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/m_utils.h"
#include "core/records/lookup.h"
#include "core/run/time_manager.h"
#include "grid/squad_creator.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/scenes.h"
#include "screens/adaptation/screen_manager.h"

#include <cmath>

namespace {

constexpr float SecondsBeforeWave = 4;
constexpr float SecondsAfterWave = 1;
constexpr float SecondsBeforeWin = 1;
constexpr float BarsPerWave = 1.3F;

/// The steps of the first battle's tutorial during which the battle button is locked.
constexpr int FirstLockedStage = 12;
constexpr int LastLockedStage = 14;

// Left unrounded; `KindsOf` rounds up, while `GetXpAmountForEnemy` sums the fractions.
float ScaledAmount(const EnemyTypeAndAmountInfo& troop) {
    return Instances::Instance->_LevelDifficultyController->AmountMultiplier() *
           static_cast<float>(troop.Amount);
}

// Gives one entry per enemy to spawn. An amount of 5 at a multiplier of 1.5 is 7.5, so the kind is
// entered 8 times. The lower bound of 0 matters because a negative count would turn into a huge
// unsigned one in `insert`.
std::vector<EnemyType> KindsOf(const EnemySpawnInfo& group) {
    std::vector<EnemyType> kinds;
    for (const EnemyTypeAndAmountInfo& troop : group.EnemyInfos)
        kinds.insert(kinds.end(), std::max(WholePart(std::ceil(ScaledAmount(troop))), 0), troop.Type);
    return kinds;
}

/// Missiles go on killing during a pause. A field that they clear behind a card offer, or after the base
/// has fallen, must not end the wave.
bool MayCloseWave() {
    return !EnemiesList::IsAnyJustCreatedEnemy() && TimeManager::Time() > 0 && Base::Instance->Health > 0;
}

}  // namespace

void LevelManager::OnFirstFrame() {
    if (!Scenes::IsPlaying()) return;
    EventsManager::OnSelectLevel.Add(this, &LevelManager::ChooseLevel);
    EventsManager::OnRevive.Add(this, &LevelManager::Revive);
    EventsManager::OnGameOver.Add(this, &LevelManager::StopSpawner);
}

void LevelManager::ChooseLevel() {
    // A copy, so a table synced later does not change the battle under way.
    levelInfo = EntryForLevel(_levelInfos, LevelData::Level());
    Base::Instance->SetHealth(static_cast<float>(levelInfo.BaseHealth));
}

void LevelManager::StartWave() {
    Sounds::Play(SoundTypes::UpgradeUnavaible, VolumeLevels::Medium);
    if (TutorialData::TutorialStage >= FirstLockedStage && TutorialData::TutorialStage <= LastLockedStage)
        return;
    // A second press would start another wave over the first and replace the only handle through
    // which `StopSpawner` can reach it.
    if (_spawnerRoutine.IsRunning()) return;

    if (!TutorialData::IsGamePlayIntroComplete()) {
        // The introduction stages its own fight.
        EventsManager::FireOnWaveStart(_currentWaveNumber);
    } else if (Instances::Instance->_SquadCreator->AnyAttackEquipment()) {
        Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
        EventsManager::FireOnWaveStart(_currentWaveNumber);
        StartSpawnWave(_currentWaveNumber);
    }
}

void LevelManager::StartSpawnWave(int waveNumber) { _spawnerRoutine = Start(RunWave(waveNumber)); }

Sequence LevelManager::RunWave(int waveNumber) {
    co_await Seconds{SecondsBeforeWave};
    // Wave 1 is at index 0. `at` throws if the number lies outside the level's waves.
    const WaveInfo wave = levelInfo.WaveInfos.at(waveNumber - 1);
    for (const EnemySpawnInfo& group : wave.SpawnInfos) co_await SpawnGroup(group, wave, waveNumber);
    co_await CloseWave(waveNumber, wave.WaveGoldAmount);
}

// Returns once no more than `MinEnemyAmount` enemies are left, so with a value of 2 the next group
// begins while two are still alive.
Sequence LevelManager::SpawnGroup(const EnemySpawnInfo& group, const WaveInfo& wave, int waveNumber) {
    std::vector<EnemyType> waiting = KindsOf(group);
    while (!waiting.empty()) {
        // Drawing from the remaining entries and erasing each one mixes the order of the kinds but
        // keeps their exact amounts.
        const auto drawn = waiting.begin() + Random().Int(0, static_cast<int>(waiting.size()));
        const Vec2 position = M_Utils::RandomPosVector2D(ScreenManager::Instance->_enemySpawnWidth, height);
        SpawnEnemy(*drawn, position, levelInfo.LevelDificulty, wave.WaveScalingFactor,
                   static_cast<float>(waveNumber + 1), false);
        waiting.erase(drawn);

        // `SpawnRate` is the wait in seconds between two enemies, so a larger value spawns more
        // slowly. After the wait the loop holds while time is stopped, so nothing appears during a
        // pause.
        co_await Seconds{group.SpawnRate};
        while (TimeManager::Time() == 0) co_await NextFrame{};
    }
    while (EnemiesList::CountOfJustCreatedEnemies() > group.MinEnemyAmount) co_await NextFrame{};
}

// Checks `MayCloseWave` again after each delay, because in that time the base can fall or a pause
// can begin.
Sequence LevelManager::CloseWave(int waveNumber, float silver) {
    co_await Until{MayCloseWave};
    SilverCoinData::Add(silver);
    co_await Seconds{SecondsAfterWave};
    co_await Until{MayCloseWave};

    if (!TutorialData::IsWaveEndInformComplete()) {
        EventsManager::FireOnWaveEndTutorialStart();
        co_await Until{[] { return TutorialData::IsWaveEndInformComplete() && MayCloseWave(); }};
    }

    // Raised before the event, so that listeners see the coming wave. After the last of 10 waves
    // it stands at 11, which is why the test below uses the parameter and `Revive` limits the
    // member.
    ++_currentWaveNumber;
    if (waveNumber < WaveCount()) {
        EventsManager::FireOnWaveEnd();
        co_return;
    }
    co_await Seconds{SecondsBeforeWin};
    co_await Until{MayCloseWave};
    EventsManager::FireOnWin();
}

void LevelManager::StopSpawner() { _spawnerRoutine.Stop(); }

void LevelManager::Revive() {
    // A sequence left waiting could still close the old wave, and `StartWave` would refuse the new
    // press as long as it ran.
    StopSpawner();
    // A last shot can fell the base in the second before the win, with the last wave already counted:
    // the revive fights that wave again. A loss there is still judged on the count.
    _currentWaveNumber = std::min(_currentWaveNumber, WaveCount());
    EventsManager::FireOnWaveEnd();
}

// Takes the wave's strength as arguments, so a summoned enemy can be created through the same path
// as one from the spawner.
void LevelManager::SpawnEnemy(EnemyType type, Vec2 pos, float levelDifficulty, float waveScalingFactor,
                              float waveNumber, bool isSummoned) {
    SceneObject& object = Instances::Instance->_EnemyStatsController->GetEnemyTemplate(type).CloneAt(pos);
    object.SetScale(object.Scale() * ScreenManager::Instance->_enemyScale);

    auto& enemy = object.Get<Enemy>();
    enemy._waveNumber = waveNumber;
    enemy._waveScalingFactor = waveScalingFactor;
    enemy._levelDifficulty = levelDifficulty;
    if (isSummoned) enemy.Summoned();
    // A summoner gets the same three numbers as its own enemy, for use in what it summons.
    if (auto* summoner = object.Find<SummonSpawner>())
        summoner->SetLevelStats(waveScalingFactor, levelDifficulty, waveNumber);
}

void LevelManager::SetSpawnArea(float min, float max) {
    _spawnAreaMin = min;
    _spawnAreaMax = max;
}

// With 26 enemies each gives 1.3 / 26 = 0.05 of a bar. The count is not rounded, so two troops of
// 2.5 share 1.3 / 5 = 0.26, although three of each are spawned.
float LevelManager::GetXpAmountForEnemy() const {
    float enemies = 0;
    for (const EnemySpawnInfo& group : levelInfo.WaveInfos.at(_currentWaveNumber - 1).SpawnInfos)
        for (const EnemyTypeAndAmountInfo& troop : group.EnemyInfos) enemies += ScaledAmount(troop);
    return BarsPerWave / enemies;
}

// Replaces the whole table with the imported one; the level already chosen keeps its copy.
void LevelManager::HandleOnSync() {
    ConverterSheetData::Instance->InitializeLevelManager(
        [this](std::vector<LevelInfo> levels) { _levelInfos = std::move(levels); });
}

/*
 * Stores the current and the furthest available level, the attempt counters and three chests for
 * each level. Levels and counters are read through the clamping helpers, the wave and the chests
 * as they stand. A chest is earned in SetLevelClearance and opened by its GetChestGift method.
 * SetLevelClearance reads the health of the Base instance, so it has to run while the base still
 * exists.
 */
#include "core/data/level_data.h"

#include "battle/base/base.h"
#include "core/data/stored.h"
#include "platform/storage/preferences.h"

#include <algorithm>
#include <string>

namespace {

// The keys name saved values, so a change of spelling would drop the player's progress.
constexpr auto LevelKey = "Level";
constexpr auto AvaibleLevelKey = "AvaibleLevel";
constexpr auto WaveKey = "Wave";
constexpr auto AttemptCountKey = "AttemptCount";
constexpr auto AttemptCompleteKey = "AttemptComplete";

std::string AttemptsKey(int level) { return "AttemptCountOfSpecificLevel" + std::to_string(level); }
// The space before the number keeps the chests apart. Without it, level 501 here and level 1 in
// Chest50Key would both give LevelClearance501.
std::string ChestKey(int level) { return "LevelClearance " + std::to_string(level); }
std::string Chest50Key(int level) { return "LevelClearance50 " + std::to_string(level); }
std::string Chest100Key(int level) { return "LevelClearance100 " + std::to_string(level); }

// Acts only on a chest not yet earned, so winning a level again can't refill an opened one.
void EarnChest(const std::string& key) {
    if (Preferences::GetInt(key) == LevelData::ChestNotEarned)
        Preferences::SetInt(key, LevelData::ChestEarned);
}

}  // namespace

int LevelData::Level() { return Stored::Ordinal(LevelKey); }
void LevelData::SetLevel(int level) { Preferences::SetInt(LevelKey, level); }
int LevelData::AvaibleLevel() { return Stored::Ordinal(AvaibleLevelKey); }
void LevelData::SetAvaibleLevel(int level) { Preferences::SetInt(AvaibleLevelKey, level); }

void LevelData::LevelUp() {
    SetLevel(Level() + 1);
    // Level() already returns the raised level here. After a replay of level 3 with 7 available,
    // the level is 4 and 7 stays available; after a win on 7, both are 8.
    SetAvaibleLevel(std::max(AvaibleLevel(), Level()));
}

int LevelData::Wave() { return Preferences::GetInt(WaveKey, 1); }
void LevelData::SetWave(int wave) { Preferences::SetInt(WaveKey, wave); }

int LevelData::AttemptCount() { return Stored::Count(AttemptCountKey); }
void LevelData::SetAttemptCount(int count) { Preferences::SetInt(AttemptCountKey, count); }
int LevelData::AttemptComplete() { return Stored::Count(AttemptCompleteKey); }
void LevelData::SetAttemptComplete(int count) { Preferences::SetInt(AttemptCompleteKey, count); }
int LevelData::AttemptCountOfSpecificLevel(int level) { return Stored::Count(AttemptsKey(level)); }
void LevelData::AddAttemptToSpecificLevel(int level) { Stored::AddTo(AttemptsKey(level), 1); }

int LevelData::GetLevelClearance(int level) { return Preferences::GetInt(ChestKey(level)); }
int LevelData::GetLevelClearance50(int level) { return Preferences::GetInt(Chest50Key(level)); }
int LevelData::GetLevelClearance100(int level) { return Preferences::GetInt(Chest100Key(level)); }

void LevelData::SetLevelClearance(int level) {
    const float health = Base::Instance->GetHealthRatio();
    EarnChest(ChestKey(level));
    // The chests add up: a ratio of 0.6 earns the first two. The last needs exactly 1, so any
    // damage left at the end forfeits it.
    if (health >= 0.5F) EarnChest(Chest50Key(level));
    if (health == 1) EarnChest(Chest100Key(level));
}

void LevelData::GetChestGift(int level) { Preferences::SetInt(ChestKey(level), ChestOpened); }
void LevelData::GetChestGift50(int level) { Preferences::SetInt(Chest50Key(level), ChestOpened); }
void LevelData::GetChestGift100(int level) { Preferences::SetInt(Chest100Key(level), ChestOpened); }

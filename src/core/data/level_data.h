#pragma once

/// The player's stored progress through the levels, which are counted from 1.
class LevelData {
public:
    /// The stored states of a chest.
    static constexpr int ChestNotEarned = 0;
    static constexpr int ChestEarned = 1;
    static constexpr int ChestOpened = 2;

    /// Never below 1. A win on the last level takes both past the level table.
    static int Level();
    static void SetLevel(int level);
    static int AvaibleLevel();
    static void SetAvaibleLevel(int level);
    static void LevelUp();

    /// The furthest wave reached in an abandoned battle of level 1.
    static int Wave();
    static void SetWave(int wave);

    /// Battles started, on all levels together.
    static int AttemptCount();
    static void SetAttemptCount(int count);
    /// Battles won or lost.
    static int AttemptComplete();
    static void SetAttemptComplete(int count);
    static int AttemptCountOfSpecificLevel(int level);
    static void AddAttemptToSpecificLevel(int level);

    /// The state of the chest for a win, for a win with half the base's health, and with all of it.
    static int GetLevelClearance(int level);
    static int GetLevelClearance50(int level);
    static int GetLevelClearance100(int level);
    /// Earns the chests that the base's present health deserves.
    static void SetLevelClearance(int level);
    /// Each marks its chest as opened.
    static void GetChestGift(int level);
    static void GetChestGift50(int level);
    static void GetChestGift100(int level);
};

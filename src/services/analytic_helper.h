/*
 * Declares the static calls through which the game reports levels, boosters, unlocks and interface
 * actions. The level calls yield progression events and the other reporting calls yield design
 * events. The one piece of shared state is the tutorial flag, which has to be set before the
 * progression events that it should mark.
 */
#pragma once

#include "platform/base/event.h"

#include <string>

namespace Analytics {

// Carries the level alone: the constructor accepts an attempt count but does not keep it.
struct TolvInfoContainer {
    int Level;

    TolvInfoContainer(int level, int /*attemptCount*/) : Level(level) {}
};

/// Turns moments of the game into analytics events.
class AnalyticHelper {
public:
    /// Chooses the first part of every progression event.
    static inline bool _isTutorial = false;

    static void StartGame();
    // In the four calls that take an attempt, info is the level number.
    static void LevelStart(int info, int attempt);
    static void LevelComplete(int info, int attempt);
    static void LevelFail(int info, int attempt);
    static void LevelAbandoned(int info, int attempt);
    static void LevelProgress(TolvInfoContainer info);

    static void RewardedVideoOpportunity(const std::string& opportunityName);
    static void BoosterUsed(const std::string& boosterName, int gameLevel, bool byAd);
    static void GunUnlocked(const std::string& gunUnlocked, int level);
    static void SkinUnlocked(const std::string& skinUnlocked, int level);
    static void AccessoryUnlocked(const std::string& accessoryUnlocked, int level);
    static void Options(const std::string& option);
    // Goes through Options, as ChallengeTracker does, so both events carry the Option prefix.
    static void EarnInOneLevel(const std::string& option);
    static void Record(const std::string& option);
    static void ChallengeTracker(const std::string& option);
    static void UIInteraction(const std::string& action, const std::string& uiName,
                              const std::string& uiLocation, const std::string& uiType);

    /// Runs `task`, if any, and logs what it throws.
    static void TryCatch(const Action& task);
};

}  // namespace Analytics

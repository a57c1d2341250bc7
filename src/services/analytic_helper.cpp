/*
 * Builds event names out of moments of the game and hands them to the current analytics backend.
 * Level events end in Progression, which puts the tutorial part in front, and the other events end
 * in Design as a single string whose parts are divided by colons. The backend is looked up on each
 * send, and the tutorial flag is read as each progression event goes out.
 */
#include "services/analytic_helper.h"

#include "platform/backends.h"
#include "platform/base/log.h"
#include "platform/sdk/analytics_service.h"

#include <exception>
#include <regex>

namespace Analytics {
namespace {

/// The service refuses names with other characters. A character of several bytes counts once.
std::string Clean(const std::string& name) {
    // Static, so that each pattern is compiled once, on the first call.
    static const std::regex continuationByte{R"([\x80-\xBF])"};
    // The colon is refused too, so cleaned text cannot add a part to a design event.
    static const std::regex refused{R"([^A-Za-z0-9\-_.()!?])"};
    // The inner call runs first and drops the UTF-8 continuation bytes, which leaves one lead byte
    // of a longer character for the outer call to replace. "Big cat" becomes "Big_cat", and a
    // two-byte letter becomes one underscore instead of two.
    return std::regex_replace(std::regex_replace(name, continuationByte, ""), refused, "_");
}

void Design(const std::string& name) { CurrentBackends().analytics->SendDesignEvent(name); }

void Progression(ProgressStatus status, std::vector<std::string> parts) {
    // Level 3, attempt 2 outside the tutorial is sent as Not_tutorial, Level_3, Attempt_2.
    parts.insert(parts.begin(), AnalyticHelper::_isTutorial ? "Is_tutorial" : "Not_tutorial");
    CurrentBackends().analytics->SendProgressionEvent(status, parts);
}

void Attempt(ProgressStatus status, const char* levelPrefix, int level, int attempt) {
    Progression(status, {fmt::format("{}{}", levelPrefix, level), fmt::format("Attempt_{}", attempt)});
}

// A gun called "Big One" on level 4 gives Gun_unlocked_Big_One:In_level_4.
void Unlocked(const char* what, const std::string& name, int level) {
    Design(fmt::format("{}_unlocked_{}:In_level_{}", what, Clean(name), level));
}

}  // namespace

void AnalyticHelper::StartGame() { Design("Game_started"); }

void AnalyticHelper::LevelStart(int info, int attempt) {
    Attempt(ProgressStatus::Start, "Level_", info, attempt);
}

void AnalyticHelper::LevelComplete(int info, int attempt) {
    Attempt(ProgressStatus::Complete, "Level_", info, attempt);
}

void AnalyticHelper::LevelFail(int info, int attempt) {
    Attempt(ProgressStatus::Fail, "Level_", info, attempt);
}

// Sent with the same status as a lost level; the prefix of the level part is what tells the two
// apart.
void AnalyticHelper::LevelAbandoned(int info, int attempt) {
    Attempt(ProgressStatus::Fail, "Abandoned_Level_", info, attempt);
}

// Sends two parts and not three, as the container holds no attempt.
void AnalyticHelper::LevelProgress(TolvInfoContainer info) {
    Progression(ProgressStatus::Complete, {fmt::format("Abandoned_Level_{}", info.Level)});
}

void AnalyticHelper::RewardedVideoOpportunity(const std::string& opportunityName) {
    Design("Rewarded:" + Clean(opportunityName));
}

void AnalyticHelper::BoosterUsed(const std::string& boosterName, int gameLevel, bool byAd) {
    Design(fmt::format("Booster_used:{}:booster:In_Level_{}:By_ad_{}", Clean(boosterName), gameLevel,
                       byAd ? "True" : "False"));
}

void AnalyticHelper::GunUnlocked(const std::string& gunUnlocked, int level) {
    Unlocked("Gun", gunUnlocked, level);
}

void AnalyticHelper::SkinUnlocked(const std::string& skinUnlocked, int level) {
    Unlocked("Skin", skinUnlocked, level);
}

void AnalyticHelper::AccessoryUnlocked(const std::string& accessoryUnlocked, int level) {
    Unlocked("Accessory", accessoryUnlocked, level);
}

// The prefix is cleaned together with the text, so its colon turns into an underscore as well:
// "Music" is sent as Option_Music.
void AnalyticHelper::Options(const std::string& option) { Design(Clean("Option:" + option)); }
void AnalyticHelper::EarnInOneLevel(const std::string& option) { Options(option); }
void AnalyticHelper::Record(const std::string& option) { Design(Clean("Record:" + option)); }
void AnalyticHelper::ChallengeTracker(const std::string& option) { Options(option); }

void AnalyticHelper::UIInteraction(const std::string& action, const std::string& uiName,
                                   const std::string& uiLocation, const std::string& uiType) {
    // Cleaning covers uiName alone; the other three parts go out just as the caller wrote them.
    Design(fmt::format("UI_interaction:{}:{}:{}:{}", action, Clean(uiName), uiLocation, uiType));
}

void AnalyticHelper::TryCatch(const Action& task) {
    // Stops exceptions derived from std::exception; anything else that is thrown passes on to the
    // caller.
    try {
        if (task) task();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace Analytics

#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

#include <string>

/// The one door through which the game asks for an advertisement.
class SDKManager : public Behaviour {
public:
    static inline Ref<SDKManager> sdkManager;

    /// Runs `OnSuccess` once the player has earned the reward. Offline, or with no ad at hand, it opens
    /// a notice instead and runs neither action.
    void ShowRewarded(const std::string& placementName, const Action& OnSuccess, const Action& OnFailed = {});
    /// Shows the interstitial if one is loaded, and runs `OnSuccess` at once either way.
    void ShowInterstitial(const Action& OnSuccess = {}, const Action& OnFailed = {});
    bool CanShowRewarded(const std::string& placeName);

    // The preference store. Every `Set` is flushed.
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);

    // Moments that no present service wants to hear of.
    void GamePlayStop() {}
    void GamePlayStart() {}
    void HappyTime() {}

protected:
    void OnCreate() override { sdkManager = this; }
};

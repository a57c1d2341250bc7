/*
 * Turns the game's ad requests into calls on the one ad manager, and its reads and writes of
 * settings into calls on the static preference store. A rewarded ad has to pass two checks,
 * connection and readiness, and failing either ends in a notice, not in an action. The setters
 * write first and then flush, so a new value does not wait for a later flush.
 */
#include "services/sdk_manager.h"

#include "platform/backends.h"
#include "platform/storage/preferences.h"
#include "services/google_ad_mob_manager.h"

namespace {

// Dereferenced on each call, so the static reference must be set before the first ad request.
GoogleAdMobManager& AdManager() { return *GoogleAdMobManager::googleAdMobManager; }

}  // namespace

void SDKManager::ShowRewarded(const std::string& placementName, const Action& OnSuccess,
                              const Action& OnFailed) {
    // Asked first because the readiness check may start a load when it says no.
    if (!CurrentBackends().device.isInternetReachable)
        AdManager().ShowNoINET();
    else if (CanShowRewarded(placementName + " CheckCanShow"))
        AdManager().ShowRewardedAd(placementName, OnSuccess, OnFailed);
    else
        AdManager().ShowAdIsNotReady();
}

void SDKManager::ShowInterstitial(const Action& OnSuccess, const Action& OnFailed) {
    AdManager().ShowInterstitialAd(OnSuccess, OnFailed, true);
}

bool SDKManager::CanShowRewarded(const std::string& placeName) {
    return AdManager().CanShowRewarded(placeName);
}

int SDKManager::GetInt(const std::string& key, int defaultValue) {
    return Preferences::GetInt(key, defaultValue);
}

float SDKManager::GetFloat(const std::string& key, float defaultValue) {
    return Preferences::GetFloat(key, defaultValue);
}

std::string SDKManager::GetString(const std::string& key) { return Preferences::GetString(key); }

void SDKManager::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Flush();
}

void SDKManager::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Flush();
}

void SDKManager::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
    Preferences::Flush();
}

void SDKManager::DeleteKey(const std::string& key) { Preferences::Delete(key); }

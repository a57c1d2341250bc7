#pragma once

#include "platform/scene/behaviour.h"
#include "platform/sdk/ad_network.h"
#include "platform/timing/named_calls.h"

#include <memory>
#include <string>

class Animator;

/// Keeps one banner, one interstitial and one rewarded ad loaded, and owns the two notices that stand in
/// for a missing ad. Game code asks `SDKManager` instead.
class GoogleAdMobManager : public Behaviour {
public:
    static inline Ref<GoogleAdMobManager> googleAdMobManager;

    std::string _appId;
    std::string _bannerId;
    std::string _interstitialId;
    std::string _rewardedId;
    /// Replaces the three units by the network's test units.
    bool testAd = false;
    /// Both take the bools "Open" and "Close".
    Ref<Animator> adIsNotReadyPanel;
    Ref<Animator> noINETPanel;

    /// Set from the request on, loaded or not. The bottom bar places itself by it.
    std::unique_ptr<BannerAd> _bannerView;

    /// Requests all three ads afresh.
    void Initialize();

    void RequestBanner();
    void CreateBannerView(const std::string& adId, Vec2 adaptiveSize);
    void DestroyBannaerAd();
    void ListenToBannerEvents();
    static void HandleAdLoaded(const std::string& placementName);
    static void HandleAdOpened(const std::string& placementName);

    void LoadInterstitialAd();
    bool IsInterstitialReady() const;
    /// Runs one of the two actions at once, without waiting for the ad to close.
    void ShowInterstitialAd(const Action& onComplete, const Action& onFail, bool isNextLevel);
    /// Shows the interstitial if the last such showing was long enough ago.
    void ShowIf();
    static void InterstitialEvent(FullScreenAd& interstitialAd);

    void LoadRewardedAd(const std::string& placementName, bool isShowAd = false, const Action& onSuccess = {},
                        const Action& onFailed = {});
    /// When it has to say no it starts a load, unless one that it started is still under way.
    bool CanShowRewarded(const std::string& placementName);
    void ShowRewardedAd(const std::string& placementName, const Action& onSuccess, const Action& onFailed);
    void RewardedAdEvents(FullScreenAd& ad, const std::string& placementName);
    static void HandleRewardedAdOpening(const std::string& placementName);
    static void HandleRewardedAdClosed(const std::string& placementName);

    void ShowAdIsNotReady();
    void CloseAdIsNotReady();
    void ShowNoINET();
    void CloseNoINET();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool IsRewardedReady() const;
    float RewardedRetrySeconds() const;

    std::shared_ptr<FullScreenAd> _interstitialAd;
    std::shared_ptr<FullScreenAd> _rewardedAd;
    int interstitialFailedCount = 0;
    int rewardedFailCount = 0;
    float _timer = 0;
    bool canStart = false;
    bool RVloading = false;
    NamedCalls _retries;
};

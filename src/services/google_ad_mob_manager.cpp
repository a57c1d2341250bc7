/*
 * Loads, shows and reports banner, interstitial and rewarded ads from one persistent object. Its
 * first frame starts all three loads, and a load that fails schedules a retry by name. Full-screen
 * ads are loaded ahead and owned here until the next load replaces them, so a show call normally
 * finds one waiting. The frame timer spaces out the interstitials, the failure counters set the
 * retry delays, and RVloading keeps CanShowRewarded from starting one load on top of another.
 */
#include "services/google_ad_mob_manager.h"

#include "platform/animation/animator.h"
#include "platform/backends.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/analytics_service.h"
#include "platform/timing/clock.h"
#include "platform/timing/tween.h"
#include "screens/menu/bottom_panel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float BannerRetrySeconds = 2;
/// Retry delays are powers of two: the interstitial's start at this one, the rewarded ad's stop at it.
constexpr int RetryExponent = 6;
// Compared with _timer, which grows with each frame and is set back to zero by ShowIf.
constexpr float InterstitialGraceSeconds = 40;
constexpr float ShowIfSeconds = 100;

using Moment = AdReport::Moment;
using Kind = AdReport::Kind;

AdNetwork& Ads() { return *CurrentBackends().ads; }
AnalyticsService& Statistics() { return *CurrentBackends().analytics; }

void Report(Moment moment, Kind kind, const std::string& placement, std::optional<double> seconds = {}) {
    Statistics().SendAdEvent({moment, kind, "admob", placement, seconds});
}

float PowerOfTwo(int exponent) { return std::ldexp(1.0F, exponent); }

// The listeners keep the bare pointer, so name must live as long as the ad; the callers pass
// string literals.
void LogEvents(Ad& ad, const char* name) {
    ad.Paid.Add(
        &ad, [name](const AdPayment& paid) { Log::Info("{} paid {} {}.", name, paid.value, paid.currency); });
    ad.Seen.Add(&ad, [name] { Log::Info("{} recorded an impression.", name); });
    ad.Clicked.Add(&ad, [name] { Log::Info("{} was clicked.", name); });
    ad.Opened.Add(&ad, [name] { Log::Info("{} full screen content opened.", name); });
    ad.Closed.Add(&ad, [name] { Log::Info("{} full screen content closed.", name); });
}

void LogFullScreenEvents(FullScreenAd& ad, const char* name) {
    LogEvents(ad, name);
    ad.FailedToOpen.Add(&ad, [name](const std::string& error) {
        Log::Error("{} failed to open full screen content with error : {}", name, error);
    });
}

// The ads persist across scenes, so there may be no bottom bar to move.
void LowerBottomBar() {
    if (BottomPanel::instance) BottomPanel::instance->BannerDown();
}

// The two flags are kept opposite. The one to drop is cleared first, so that they are not both
// true in between.
void OpenNotice(Animator& notice) {
    notice.SetBool("Close", false);
    notice.SetBool("Open", true);
}

void CloseNotice(Animator& notice) {
    notice.SetBool("Open", false);
    notice.SetBool("Close", true);
}

}  // namespace

void GoogleAdMobManager::OnCreate() {
    if (googleAdMobManager) return Object().Destroy();
    googleAdMobManager = this;
    Object().MakePersistent();
    // Set by the instance that stays and not by a duplicate, which has returned above;
    // OnFirstFrame starts nothing without it.
    canStart = true;
    // The ids must be replaced here, because the first frame already requests ads with them.
    if (testAd) {
        _bannerId = Ads().TestUnit(AdFormat::Banner);
        _interstitialId = Ads().TestUnit(AdFormat::Interstitial);
        _rewardedId = Ads().TestUnit(AdFormat::Rewarded);
    }
    // Schedule finds an action by its name, so these names must match the ones used there and be
    // defined before a load can fail.
    _retries.Define("RequestBanner", [this] { RequestBanner(); });
    _retries.Define("LoadInterstitialAd", [this] { LoadInterstitialAd(); });
    // A retry knows nothing of the request that failed: it loads without showing and without
    // callbacks. The empty placement makes HandleRewardedAdClosed send no report for such an ad.
    _retries.Define("LoadRewardedAd", [this] { LoadRewardedAd(""); });
}

void GoogleAdMobManager::OnFirstFrame() {
    if (!canStart) return;
    // Comes before the first request, since the answers touch scene objects such as the bottom
    // bar.
    Ads().AnswerOnMainThread();
    Ads().Initialize([] { Log::Info("Ad Mob Initialized"); });
    Initialize();
}

void GoogleAdMobManager::OnFrame() { _timer += Clock::FrameTime(); }

void GoogleAdMobManager::Initialize() {
    RequestBanner();
    LoadInterstitialAd();
    LoadRewardedAd("Initialize RewardedAd");
}

// The banner

void GoogleAdMobManager::RequestBanner() {
    CreateBannerView(_bannerId, Ads().BannerSizeFor(Screen::Size().x));
    _bannerView->Load();
    ListenToBannerEvents();
}

void GoogleAdMobManager::CreateBannerView(const std::string& adId, Vec2 adaptiveSize) {
    // The old view goes before the new one is made, so there is one banner at a time. This also
    // lowers the bar until the new banner has loaded.
    DestroyBannaerAd();
    _bannerView = Ads().CreateBanner(adId, adaptiveSize);
    Statistics().WatchImpressions(adId, *_bannerView);
}

void GoogleAdMobManager::DestroyBannaerAd() {
    if (!_bannerView) return;
    _bannerView.reset();
    LowerBottomBar();
}

void GoogleAdMobManager::ListenToBannerEvents() {
    BannerAd& banner = *_bannerView;
    LogEvents(banner, "Banner view");
    // Added beside the Clicked listener from LogEvents: that one writes the log, this one sends
    // the report.
    banner.Clicked.Add(this, [] { HandleAdOpened("Banner view was clicked."); });
    // The reference to the banner stays valid because the listener sits in that banner's own
    // event.
    banner.Loaded.Add(this, [&banner] {
        const std::string line = "Banner view loaded an ad with response : " + banner.Response();
        Log::Info("{}", line);
        HandleAdLoaded(line);
        if (BottomPanel::instance) BottomPanel::instance->BannerUp();
    });
    banner.FailedToLoad.Add(this, [this](const std::string& error) {
        // The delay is the same after every failure, unlike that of the full-screen ads. The retry
        // builds a new view and does not reload this one.
        _retries.Schedule("RequestBanner", BannerRetrySeconds);
        Log::Error("Banner view failed to load an ad with error : {}", error);
        LowerBottomBar();
    });
}

void GoogleAdMobManager::HandleAdLoaded(const std::string& placementName) {
    Report(Moment::Show, Kind::Banner, placementName);
}

void GoogleAdMobManager::HandleAdOpened(const std::string& placementName) {
    Report(Moment::Clicked, Kind::Banner, placementName);
}

// The interstitial

void GoogleAdMobManager::LoadInterstitialAd() {
    // Dropped before the request, so IsInterstitialReady answers false until a new ad has arrived.
    _interstitialAd.reset();
    Ads().Load(AdFormat::Interstitial, _interstitialId, *this, [this](auto ad, const std::string& /*error*/) {
        if (!ad) {
            // The larger exponent wins: failures 1 to 6 in a row each wait 64 seconds, the seventh
            // waits 128.
            ++interstitialFailedCount;
            _retries.Schedule("LoadInterstitialAd",
                              PowerOfTwo(std::max(interstitialFailedCount, RetryExponent)));
            return;
        }
        interstitialFailedCount = 0;
        Log::Info("Interstitial ad loaded !{}", ad->Response());
        _interstitialAd = std::move(ad);
        // Uses the stored ad, as the parameter is empty after the move.
        InterstitialEvent(*_interstitialAd);
    });
}

bool GoogleAdMobManager::IsInterstitialReady() const { return _interstitialAd && _interstitialAd->CanShow(); }

// With isNextLevel the grace time is skipped and a missing ad is no failure: onComplete runs
// either way. Without it, a call at 30 seconds shows nothing and runs onComplete, while a call at
// 50 seconds with no ad ready logs an error and runs onFail instead.
void GoogleAdMobManager::ShowInterstitialAd(const Action& onComplete, const Action& onFail,
                                            bool isNextLevel) {
    const bool isDue = isNextLevel || _timer >= InterstitialGraceSeconds;
    if (isDue && IsInterstitialReady()) {
        // The show gets an empty callback, so onComplete below does not depend on how the ad ends.
        _interstitialAd->Show({});
    } else if (isDue && !isNextLevel) {
        Log::Error("Interstitial ad not ready!!");
        if (onFail) onFail();
        return;
    }
    if (onComplete) onComplete();
}

void GoogleAdMobManager::ShowIf() {
    if (_timer < ShowIfSeconds) return;
    // Reset before it is known whether an ad is ready, so a missed chance also waits another 100
    // seconds. The wait has been checked here, which is why isNextLevel is passed as true.
    _timer = 0;
    ShowInterstitialAd({}, {}, true);
}

void GoogleAdMobManager::InterstitialEvent(FullScreenAd& interstitialAd) {
    LogFullScreenEvents(interstitialAd, "Interstitial ad");
}

// The rewarded ad

void GoogleAdMobManager::LoadRewardedAd(const std::string& placementName, bool isShowAd,
                                        const Action& onSuccess, const Action& onFailed) {
    _rewardedAd.reset();
    // Copies the placement and the actions, because the caller's own may be gone when the answer
    // comes.
    Ads().Load(AdFormat::Rewarded, _rewardedId, *this, [=, this](auto ad, const std::string& error) {
        if (!ad) {
            ++rewardedFailCount;
            _retries.Schedule("LoadRewardedAd", RewardedRetrySeconds());
            Log::Error("Rewarded failed to load {}", error);
            return;
        }
        rewardedFailCount = 0;
        Log::Info("Rewarded ad loaded !!");
        _rewardedAd = std::move(ad);
        // Cleared on success alone. After a failure it stays as it was, and the scheduled retry
        // goes on loading.
        RVloading = false;
        RewardedAdEvents(*_rewardedAd, placementName);
        if (isShowAd) ShowRewardedAd(placementName, onSuccess, onFailed);
    });
}

bool GoogleAdMobManager::IsRewardedReady() const { return _rewardedAd && _rewardedAd->CanShow(); }

// The smaller exponent wins, which caps the delay: no failure gives 1 second, three give 8, and
// six or more give 64.
float GoogleAdMobManager::RewardedRetrySeconds() const {
    return PowerOfTwo(std::min(rewardedFailCount, RetryExponent));
}

// More than a question: with no ad ready and RVloading unset, it starts a load. It still answers
// false then, as the ad has to be asked for again once it is there.
bool GoogleAdMobManager::CanShowRewarded(const std::string& placementName) {
    if (IsRewardedReady()) return true;
    if (RVloading) return false;
    if (!_rewardedAd) Log::Error("_rewardedAd == null");
    RVloading = true;
    LoadRewardedAd(placementName);
    return false;
}

void GoogleAdMobManager::ShowRewardedAd(const std::string& placementName, const Action& onSuccess,
                                        const Action& onFailed) {
    // Offline, neither a notice nor a callback follows, so a caller that needs an answer has to
    // check the connection itself.
    if (!CurrentBackends().device.isInternetReachable) return;
    if (!IsRewardedReady()) {
        ShowAdIsNotReady();
        Log::Info("Cannot show rewarded");
        // The delayed load passes false for isShowAd, so it only makes an ad ready; the player has
        // to ask again, and the two actions are not run by it.
        Tween::After(*this, RewardedRetrySeconds(),
                     [=, this] { LoadRewardedAd(placementName, false, onSuccess, onFailed); });
        return;
    }
    // A network may withdraw its ad at any moment, so it is asked once more right before the showing.
    if (!IsRewardedReady()) {
        ShowAdIsNotReady();
        Log::Error("Rewarded ad not ready");
        if (onFailed) onFailed();
        Report(Moment::FailedShow, Kind::RewardedVideo, placementName);
        return;
    }
    Log::Error("Showing rewarded");
    // The reward hangs on this callback and not on the Closed event, so closing the ad does not by
    // itself run onSuccess.
    _rewardedAd->Show([placementName, onSuccess] {
        Log::Info("Give reward to player!!");
        if (onSuccess) onSuccess();
        Report(Moment::Show, Kind::RewardedVideo, placementName);
    });
}

void GoogleAdMobManager::RewardedAdEvents(FullScreenAd& ad, const std::string& placementName) {
    LogFullScreenEvents(ad, "Rewarded ad");
    ad.Opened.Add(this, [placementName] { HandleRewardedAdOpening(placementName); });
    ad.Closed.Add(this, [placementName] { HandleRewardedAdClosed(placementName); });
}

// The timer is filed under the placement, so HandleRewardedAdClosed must get the same name to stop
// it and report the time the ad was open.
void GoogleAdMobManager::HandleRewardedAdOpening(const std::string& placementName) {
    Statistics().StartTimer(placementName);
}

void GoogleAdMobManager::HandleRewardedAdClosed(const std::string& placementName) {
    if (placementName.empty()) return;
    Report(Moment::Show, Kind::RewardedVideo, placementName, Statistics().StopTimer(placementName));
}

// The notices

void GoogleAdMobManager::ShowAdIsNotReady() { OpenNotice(*adIsNotReadyPanel); }
void GoogleAdMobManager::CloseAdIsNotReady() { CloseNotice(*adIsNotReadyPanel); }
void GoogleAdMobManager::ShowNoINET() { OpenNotice(*noINETPanel); }
void GoogleAdMobManager::CloseNoINET() { CloseNotice(*noINETPanel); }

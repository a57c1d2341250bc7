/*
 * Tests rewarded, interstitial and banner ads from the request to the callback, with a local
 * network standing in for the real one. The fixture counts rewards and failures, and its helpers
 * ask either through SDKManager or straight at GoogleAdMobManager, which skips the first readiness
 * check. Running the game plays ads out, delivers loads and lets retry timers expire. Tests change
 * the network's sold-out formats or the device's connection to force failures, then read notices,
 * recorded requests and analytics.
 */
#include "platform/timing/clock.h"
#include "screens/menu/bottom_panel.h"
#include "services/google_ad_mob_manager.h"
#include "services/sdk_manager.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

/// Serves ads that claim to be ready only the first time they are asked.
class FickleNetwork : public LocalAdNetwork {
    struct WithdrawnAd : FullScreenAd {
        // Mutable because CanShow is const but has to count its calls. The first question is
        // answered true and every later one false, so the ad passes one check and fails the next.
        mutable int questions = 0;

        std::string Response() const override { return ""; }
        bool CanShow() const override { return questions++ == 0; }
        // Rewards at once, so an ad that was shown despite its second answer would turn up in the
        // reward count.
        void Show(Action onReward) override { onReward(); }
    };

    void Load(AdFormat, const std::string&, const Tracked&, LoadCallback onAnswer) override {
        // Answers within the call itself, so the ad is in its slot as soon as the load returns and
        // no frames need to run.
        onAnswer(std::make_shared<WithdrawnAd>(), "");
    }
};

class Ads : public testing::Test {
protected:
    void AskForReward() {
        SDKManager::sdkManager->ShowRewarded(
            "Revive", [this] { ++rewards; }, [this] { ++failures; });
        game.Step();
    }

    /// Past the facade, which would not ask for an ad that is not ready.
    void ShowRewardedUnchecked() {
        manager.ShowRewardedAd(
            "Revive", [this] { ++rewards; }, [this] { ++failures; });
    }

    /// The seconds between the load asked for just now and each of its retries, not counting the loads.
    std::vector<float> RetryDelays(const std::string& unit, int count) {
        const auto requests = [&] { return std::ranges::count(game.ads.requests, unit); };
        // Longer frames make the waits of up to two minutes cheap to run. The value stays in force
        // after the helper returns.
        game.frameTime = 0.1F;
        std::vector<float> delays;
        while (std::ssize(delays) < count) {
            const double start = Clock::Now();
            // The count is captured before the wait begins, so one more request ends it. If none
            // comes within 200 seconds the list stays short, and the caller's comparison fails
            // instead of hanging.
            if (!game.RunUntil([&, before = requests()] { return requests() > before; }, 200)) break;
            // A retry is timed from when the failed load answers, so the load's own duration is
            // taken off to leave the bare delay.
            delays.push_back(static_cast<float>(Clock::Now() - start) - LocalAdNetwork::LoadSeconds);
        }
        return delays;
    }

    TestGame game;
    // Members are initialised in the order they are declared. The game has to stand above this
    // line, as it is what creates the manager referred to here.
    GoogleAdMobManager& manager = *GoogleAdMobManager::googleAdMobManager;
    int rewards = 0;
    int failures = 0;
};

TEST_F(Ads, ARewardedAdSuspendsTheGameAndPaysOnceAtItsEnd) {
    game.analytics.events.clear();
    AskForReward();
    const double frozenAt = Clock::Now();
    game.RunFor(2.5F);
    // Game time stands still while the ad is up, so anything timed by Clock waits for its end.
    EXPECT_EQ(Clock::Now(), frozenAt);
    EXPECT_EQ(rewards, 0);

    game.RunFor(5);
    EXPECT_FALSE(Scenes::IsSuspended());
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(game.analytics.events,
                ElementsAre("ad show rewarded-video admob 'Revive'",
                            "ad show rewarded-video admob 'Initialize RewardedAd' after 3.0 s"));
}

TEST_F(Ads, ClosingEarlyPaysNothing) {
    AskForReward();
    game.RunFor(1);
    game.Tap("CloseAd");
    game.Step();
    EXPECT_FALSE(Scenes::IsSuspended());
    game.RunFor(5);
    // Both counters only go up, so a sum of 0 means that neither callback ran: closing early is
    // not reported as a failure either.
    EXPECT_EQ(rewards + failures, 0);
}

TEST_F(Ads, TheRequestAfterAShowingOpensTheNoticeAndLoadsTheNextAd) {
    for (int round = 1; round <= 2; ++round) {
        AskForReward();
        game.RunFor(4);
        // The slot is empty after the first showing, so this request pays nothing and opens the
        // notice, but it also starts a load. That is why the first request of the next round
        // succeeds.
        AskForReward();
        game.RunFor(1);
        EXPECT_EQ(rewards, round);
        game.Tap("AdIsNotReady/OK");
        game.RunFor(0.5F);
        EXPECT_FALSE(game.IsShown("AdIsNotReady/OK"));
    }
    EXPECT_THAT(game.analytics.events,
                Contains("ad show rewarded-video admob 'Revive CheckCanShow' after 3.0 s"));
}

TEST_F(Ads, OfflineOnlyTheNoInternetNoticeOpens) {
    CurrentBackends().device.isInternetReachable = false;
    AskForReward();
    game.RunFor(5);
    EXPECT_FALSE(game.IsShown("AdIsNotReady/OK"));
    game.Tap("NoInternet/OK");
    game.RunFor(0.5F);
    EXPECT_FALSE(game.IsShown("NoInternet/OK"));
    EXPECT_EQ(rewards + failures, 0);
}

TEST_F(Ads, AShowingWithNoAdLoadedOpensTheNoticeAndLoadsOneWithoutShowingIt) {
    manager.LoadRewardedAd("");  // Empties the slot until the network answers.
    // Counted after the load above, so the one extra request can only come from the failed
    // showing.
    const auto requests = game.ads.requests.size();
    ShowRewardedUnchecked();
    game.RunFor(2);
    EXPECT_TRUE(game.IsShown("AdIsNotReady/OK"));
    EXPECT_EQ(game.ads.requests.size(), requests + 1);
    EXPECT_FALSE(Scenes::IsSuspended());
    EXPECT_EQ(rewards + failures, 0);
}

TEST_F(Ads, AnAdWithdrawnAtTheLastMomentIsAFailedShowing) {
    FickleNetwork fickle;
    CurrentBackends().ads = &fickle;
    manager.LoadRewardedAd("");
    // The fickle network serves just that one load. Later loads go to the usual network, and no
    // pointer to the local object is left behind when the test ends.
    CurrentBackends().ads = &game.ads;
    game.analytics.events.clear();

    ShowRewardedUnchecked();
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("AdIsNotReady/OK"));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(game.analytics.events, ElementsAre("ad failed-show rewarded-video admob 'Revive'"));
}

TEST_F(Ads, FailedRewardedLoadsBackOffUntilOneSucceeds) {
    game.ads.soldOut = {AdFormat::Rewarded};
    manager.LoadRewardedAd("");
    // Delays double from 2 seconds and stop growing at 64, so the sixth and seventh are equal.
    EXPECT_THAT(RetryDelays(manager._rewardedId, 7), Pointwise(FloatNear(0.3F), {2, 4, 8, 16, 32, 64, 64}));

    const auto requests = game.ads.requests.size();
    for (int tries = 0; tries < 3; ++tries) {
        AskForReward();
        game.RunFor(1);
    }
    EXPECT_TRUE(game.IsShown("AdIsNotReady/OK"));
    // Three impatient requests add one load between them, not three.
    EXPECT_EQ(game.ads.requests.size(), requests + 1);

    game.ads.soldOut.clear();
    // The limit is a little over the longest delay of 64 seconds, so the retry that is already
    // waiting has time to come round.
    ASSERT_TRUE(game.RunUntil([&] { return manager.CanShowRewarded(""); }, 70));
    EXPECT_FALSE(Scenes::IsSuspended());
    EXPECT_EQ(rewards + failures, 0);
}

TEST_F(Ads, FailedInterstitialLoadsWaitAtLeast64Seconds) {
    game.ads.soldOut = {AdFormat::Interstitial};
    manager.LoadInterstitialAd();
    // The delay is the larger of 64 and the doubling value. The first six, 2 to 64, all give 64,
    // and the seventh is the first to pass it at 128.
    EXPECT_THAT(RetryDelays(manager._interstitialId, 7),
                Pointwise(FloatNear(0.3F), {64, 64, 64, 64, 64, 64, 128}));
}

TEST_F(Ads, TheInterstitialShowsOnceAndItsActionRunsAtOnceEitherWay) {
    for (const bool isShown : {true, false}) {
        bool hasRun = false;
        SDKManager::sdkManager->ShowInterstitial([&] { hasRun = true; });
        // Checked with no frame in between: the action runs inside the call, whether an ad opens,
        // as the first time, or not, as the second.
        EXPECT_TRUE(hasRun);
        EXPECT_EQ(Scenes::IsSuspended(), isShown);
        game.RunFor(5);
    }
}

TEST_F(Ads, AnInterstitialThatIsNotBetweenLevelsWaits40Seconds) {
    const auto ask = [this] {
        manager.ShowInterstitialAd([this] { ++rewards; }, [this] { ++failures; }, false);
    };
    game.frameTime = 0.1F;
    game.RunFor(38);
    // At 38 seconds the request is refused and counts as the one failure. Two seconds later it
    // opens the ad, and the third request adds to the rewards, not to the failures.
    ask();
    EXPECT_FALSE(Scenes::IsSuspended());
    game.RunFor(2);
    ask();
    EXPECT_TRUE(Scenes::IsSuspended());
    game.RunFor(5);
    ask();
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(failures, 1);
}

TEST_F(Ads, TheTimedInterstitialComesAtMostEvery100Seconds) {
    game.frameTime = 0.1F;
    // 95 seconds are too few and 6 more make 101, which is enough. The last 95 are again too few
    // because a showing starts the count afresh. An ad is loaded in every round, so a refusal is
    // not due to an empty slot.
    for (const auto& [wait, isDue] : {std::pair{95.0F, false}, {6, true}, {95, false}}) {
        manager.LoadInterstitialAd();
        game.RunFor(wait);
        manager.ShowIf();
        EXPECT_EQ(Scenes::IsSuspended(), isDue);
    }
}

// A revive ends the wave, and the end of a wave may ask for the interstitial.
TEST_F(Ads, ARewardMayOpenTheInterstitial) {
    SDKManager::sdkManager->ShowRewarded("Revive", [] { SDKManager::sdkManager->ShowInterstitial(); });
    // Just past the 3 seconds of the rewarded ad. The game is still suspended, now by the
    // interstitial that the reward opened, so the end of the first ad must not release the second.
    game.RunFor(3.5F);
    EXPECT_TRUE(Scenes::IsSuspended());
    game.Tap("PlaceholderInterstitial/CloseAd");
    game.Step();
    EXPECT_FALSE(Scenes::IsSuspended());
}

TEST_F(Ads, TheBottomBarStandsAboveTheOneBannerAndDropsWhileItFails) {
    const auto& bar = *BottomPanel::instance;
    const auto standsAt = [&](const Ref<SceneObject>& marker) {
        return glm::distance(bar.bottomBar->Position(), marker->Position()) < 1;
    };
    game.RunFor(2);
    EXPECT_EQ(std::ranges::count(Scenes::Roots(), "PlaceholderBanner", &SceneObject::name), 1);
    EXPECT_TRUE(standsAt(bar.bottomBarUp));
    game.Tap("PlaceholderBanner/Strip");
    EXPECT_THAT(game.analytics.events, Contains("ad clicked banner admob 'Banner view was clicked.'"));

    game.ads.soldOut = {AdFormat::Banner};
    manager.RequestBanner();
    // Banner retries stay at 2 seconds and do not back off as the full-screen formats do.
    EXPECT_THAT(RetryDelays(manager._bannerId, 2), Pointwise(FloatNear(0.3F), {2, 2}));
    EXPECT_TRUE(standsAt(bar.bottomBarDown));

    game.ads.soldOut.clear();
    game.RunFor(3);
    EXPECT_TRUE(standsAt(bar.bottomBarUp));
}

TEST(AdManager, TestAdsReplaceTheUnitsAndADuplicateRemovesItself) {
    TestEngine engine;
    const Template recipe{"Ads", [](SceneObject& root) { root.Add<GoogleAdMobManager>().testAd = true; }};
    recipe.Clone();
    const Ref<SceneObject> duplicate = recipe.Clone();
    engine.Step();
    EXPECT_FALSE(duplicate);
    // One request per format, although two managers were made: the duplicate goes without having
    // asked for anything.
    EXPECT_THAT(engine.ads.requests, ElementsAre("test/banner", "test/interstitial", "test/rewarded"));
}

}  // namespace

/*
 * Checks what the game reports to its analytics and social services, and how pictures are fetched.
 * The backends record each call as a line of text, so tests compare whole lists and thereby also
 * the order and the absence of extra events. Most tests run on a bare TestEngine and add the
 * component under test by hand; the launch test uses the full game.
 */
#include "services/analytic_helper.h"
#include "services/face_book_utility.h"
#include "services/facebook_init.h"
#include "services/game_analytics_init.h"
#include "support/scripted_http.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

using Analytics::AnalyticHelper;
using FacebookGA::FacebookInit;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

TEST(Services, TheLaunchStartsThemAll) {
    const TestGame game;
    EXPECT_THAT(game.analytics.events, IsSupersetOf({"initialize", "design Game_started"}));
    EXPECT_THAT(game.social.events, ElementsAre("initialize", "activation"));
    EXPECT_TRUE(game.HasLogged("Ad Mob Initialized"));
}

TEST(Analytics, EventsAreNamedAndCleaned) {
    const TestEngine engine;
    AnalyticHelper::LevelStart(3, 7);
    // The flag is static and outlives the call, so it is set back by hand below. Left on, it would
    // put Is_tutorial into the progression event that follows.
    AnalyticHelper::_isTutorial = true;
    AnalyticHelper::LevelAbandoned(1, 2);
    AnalyticHelper::_isTutorial = false;
    AnalyticHelper::LevelProgress({4, 9});
    AnalyticHelper::Options("a b:c");
    // Accents, spaces and percent signs each become one underscore, while brackets, dots, hyphens
    // and "!?" survive. The accented letter counts as one character although it takes two bytes in
    // UTF-8.
    AnalyticHelper::RewardedVideoOpportunity("café (50%)-x.y!?");
    AnalyticHelper::BoosterUsed("x", 2, true);
    AnalyticHelper::SkinUnlocked("red hat", 5);
    AnalyticHelper::UIInteraction("long tap", "big button", "main menu", "tab");
    EXPECT_THAT(
        engine.analytics.events,
        ElementsAre("progression start Not_tutorial:Level_3:Attempt_7",
                    "progression fail Is_tutorial:Abandoned_Level_1:Attempt_2",
                    "progression complete Not_tutorial:Abandoned_Level_4", "design Option_a_b_c",
                    "design Rewarded:caf__(50_)-x.y!?", "design Booster_used:x:booster:In_Level_2:By_ad_True",
                    "design Skin_unlocked_red_hat:In_level_5",
                    "design UI_interaction:long tap:big_button:main menu:tab"));

    // The exception must not leave TryCatch, or the test would fail here. Its message goes to the
    // log.
    AnalyticHelper::TryCatch([] { throw std::runtime_error("hairball"); });
    EXPECT_TRUE(engine.HasLogged("hairball"));
}

TEST(Analytics, WaitsForAnAnswerWhereConsentIsAsked) {
    TestEngine engine;
    CurrentBackends().device.kind = Device::Kind::IPhone;
    auto& init = Scenes::NewObject("Analytics").Add<GameAnalyticsInit>();
    engine.Step();
    EXPECT_THAT(engine.analytics.events, IsEmpty());
    // A refusal is an answer too: it starts the service just as the waiting ends. Until then
    // nothing at all is recorded.
    init.OnConsentDenied();
    EXPECT_THAT(engine.analytics.events, ElementsAre("initialize"));
}

TEST(Social, ReportsActivationOnlyOnceItIsUp) {
    TestEngine engine;
    auto& social = Scenes::NewObject("First").Add<FacebookInit>();
    const Ref<FacebookInit> duplicate = Scenes::NewObject("Second").Add<FacebookInit>();
    // The first try fails and records only "initialize". The second initialises and activates, and
    // the third, with the service already up, only activates. That gives the two of each expected
    // below.
    for (const bool fails : {true, false, false}) {
        engine.social.failsToInitialize = fails;
        social.Init();
        engine.Step();
    }
    FacebookInit::LevelProgression("3", "won");
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(engine.HasLogged("Failed to Initialize the Facebook SDK"));
    EXPECT_THAT(engine.social.events, ElementsAre("initialize", "initialize", "activation", "activation",
                                                  "fb_mobile_level_achieved fb_content_id=won3"));
}

TEST(Social, APictureIsFetchedUntilItHasArrivedOnce) {
    // Declared before the engine so that it is destroyed after it, since the engine is given a
    // pointer to it.
    ScriptedHttp http;
    TestEngine engine{{.http = &http}};
    ForgetProcessState();
    auto& caller = Scenes::NewObject("Caller").Add<Behaviour>();
    std::vector<std::string> received;
    const auto ask = [&] {
        caller.Start(FaceBookUtility::GetTexture(
            "tom", "http://cats/tom", [&](const WebTexture& texture) { received.push_back(texture.bytes); }));
    };
    for (const HttpResponse& answer :
         {HttpResponse{404, "page", "not found"}, HttpResponse{200, "whiskers"}}) {
        ask();
        // Answers the newest request, so the coroutine started by ask must already have sent one
        // by now.
        http.answers.back().set_value(answer);
        engine.Step();
    }
    // The 404 delivered nothing and the 200 delivered once. This third request is served at once,
    // without a step and without another URL, which leaves two deliveries from two downloads.
    ask();
    EXPECT_THAT(received, ElementsAre("whiskers", "whiskers"));
    EXPECT_EQ(http.urls.size(), 2U);
}

}  // namespace

/*
 * Puts a whole game into wave 1 and gives screen tests short ways to play ads, set or break the
 * wall, and read what is on display. Most helpers also let some time pass, so a caller can check
 * the result directly.
 */
#include "screens/quiet_wave.h"

#include "battle/base/base.h"
#include "core/events_manager.h"
#include "core/run/time_manager.h"
#include "platform/ui/text.h"
#include "services/sdk_manager.h"

#include <gtest/gtest.h>

QuietWave::QuietWave(const GameOptions& options) : TestGame(options) {
    EventsManager::FireOnGameStart();
    Step();
    EventsManager::FireOnWaveStart(1);
    RunFor(0.5F);
}

void QuietWave::StartAd(std::string_view button) {
    ASSERT_TRUE(RunUntil([] { return SDKManager::sdkManager->CanShowRewarded("Test"); }));
    Tap(button);
    ASSERT_TRUE(RunUntil(Scenes::IsSuspended, 1));
}

void QuietWave::WatchAd(std::string_view button) {
    StartAd(button);
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsSuspended(); }));
    Step(2);
}

void QuietWave::DoubleTap(std::string_view button) {
    // Saved before the first tap, because the button may be gone afterwards. The second tap goes
    // to the point and hits whatever lies there by then.
    const Vec2 point = Find(button).Position();
    Tap(button);
    RunFor(0.1F);
    Tap(point);
}

void QuietWave::SetWallHealth(float share) {
    // Full health is fixed at 1000, so a share of 0.5 gives 500 whatever the wall had before.
    Base::Instance->FullHealth = 1000;
    Base::Instance->Health = 1000 * share;
    Step();
}

void QuietWave::BreakWall() {
    Base::Instance->GetDamage(1e9F);
    RunFor(0.4F);
}

bool QuietWave::IsPaused() { return TimeManager::Time() == 0; }

std::string QuietWave::Words(std::string_view path) {
    std::string words;
    for (const Text* text : Find(path).FindAll<Text>())
        if (text->Object().IsShown()) words += (words.empty() ? "" : "|") + text->text;
    return words;
}

#include "core/startup/game_system.h"

#include "core/game_manager.h"
#include "platform/scene/scenes.h"
#include "platform/timing/clock.h"
#include "platform/timing/sequence.h"
#include "services/facebook_init.h"
#include "services/google_ad_mob_manager.h"

namespace {

Sequence StartUp() {
    Clock::SetTargetFrameRate(GameManager::FrameRate);
    co_await NextFrame{};
    FacebookGA::FacebookInit::Instance->Init();
    co_await NextFrame{};
    GoogleAdMobManager::googleAdMobManager->Initialize();
    co_await NextFrame{};
    // This overtakes the loading screen's own load, so that nobody waits for its simulated bar.
    Scenes::Load("Scenes/GamePlay");
}

}  // namespace

void GameSystem::OnFirstFrame() { Start(StartUp()); }

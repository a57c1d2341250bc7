/*
 * Runs the loading screen: the bar first fills by the clock alone, then the game scene loads while
 * the rest fills. Events are initialised on creation, ahead of the first frame.
 */
#include "core/startup/before_awake.h"

#include "core/events_manager.h"
#include "core/game_manager.h"
#include "platform/scene/scenes.h"
#include "platform/timing/clock.h"
#include "platform/timing/sequence.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace {

constexpr float SimulatedSeconds = 5;
/// How much of the bar has filled when the real load begins.
constexpr float ShareBeforeLoad = 0.6F;

}  // namespace

void BeforeAwake::OnCreate() { EventsManager::Initialize(); }

void BeforeAwake::OnFirstFrame() { Start(Load()); }

Sequence BeforeAwake::Load() {
    loadingPanel->SetActive(true);
    float elapsed = 0;
    // Lasts about 3 seconds, 0.6 of the simulated 5.
    while (elapsed / SimulatedSeconds <= ShareBeforeLoad) {
        fillBar->fill = elapsed / SimulatedSeconds;
        elapsed += Clock::FrameTime();
        co_await NextFrame{};
    }

    const auto load = Scenes::LoadHeldBack(GameManager::SceneName);
    elapsed = 0;
    while (!load->isDone) {
        elapsed += Clock::FrameTime();
        const float progress = std::min(elapsed / SimulatedSeconds, 1.0F);
        // Maps the second stretch onto the rest of the bar: after 2.5 seconds the fill is 0.8.
        fillBar->fill = std::lerp(ShareBeforeLoad, 1.0F, progress);
        // Holds the scene back until the full 5 seconds have passed, however fast it loads.
        load->mayActivate = progress >= 1;
        co_await NextFrame{};
    }
    loadingPanel->SetActive(false);
}

/*
 * Starts the game on a desktop: loads the balance, opens the window and the mixer, builds the
 * engine on top of local services and runs it until the window is done.
 */
#include "balance/balance.h"
#include "content/game.h"
#include "content/kit/widgets.h"
#include "platform/base/log.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/mixer.h"
#include "platform/engine.h"
#include "platform/sdk/local_ad_network.h"
#include "platform/sdk/logged_analytics.h"
#include "platform/sdk/logged_social.h"
#include "platform/storage/disk_save.h"
#include "platform/storage/files.h"

#include <random>

int main() try {
    // Whatever can refuse the launch comes before the player's save is so much as opened.
    const Balance balance = LoadBalance(AssetDirectory() / "balance");
    GameWindow window{
        {.title = "Whiskerguard", .icon = "window_icon", .aspect = Kit::Column.x / Kit::Column.y}};
    const auto mixer = OpenMixer(AssetDirectory() / "audio");

    DiskSave save{UserDataDirectory("whiskerguard") / "preferences.json"};
    LocalAdNetwork ads;
    LoggedAnalytics analytics;
    LoggedSocial social;
    // The engine is handed plain pointers to the services above. They are declared before it and
    // so are destroyed after it, an order to keep when adding another.
    Engine engine{{.save = &save,
                   .audio = mixer.get(),
                   .ads = &ads,
                   .analytics = &analytics,
                   .social = &social,
                   .device = ThisComputer(),
                   .seed = std::random_device{}()},
                  window.Size()};
    LaunchGame(balance);
    window.Run(engine);
    return 0;
} catch (const std::exception& error) {
    // The locals of `main` are already destroyed when this handler runs, so it can use nothing but
    // the error.
    Log::Error("{}", error.what());
    return 1;
}

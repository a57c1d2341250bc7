/*
 * Requests ads one after another in a single game and photographs what the player sees each time.
 * Every request builds on the state the last one left, so the steps can't be reordered freely.
 */
#include "gallery/gallery.h"
#include "services/sdk_manager.h"

namespace {

const Tour ads{"ads", [](const Photographer& photo) {
                   TestGame game{photo.Options()};
                   const auto take = [&](const char* name) {
                       // With the 3 seconds run after a picture, 4.2 seconds of game time pass
                       // between the first requests.
                       game.RunFor(1.2F);
                       photo.Take(game, name);
                   };

                   SDKManager::sdkManager->ShowInterstitial();
                   take("ad_interstitial");
                   game.RunFor(3);
                   SDKManager::sdkManager->ShowRewarded("Revive", {});
                   take("ad_rewarded");
                   game.RunFor(3);
                   SDKManager::sdkManager->ShowRewarded("Revive", {});
                   take("ad_not_ready");
                   // The dialog has to be dismissed first, or it would still cover the screen in
                   // the banner picture.
                   game.Tap("AdIsNotReady/OK");
                   take("ad_banner");
                   // Cut off last, so that the earlier requests are made with a connection.
                   CurrentBackends().device.isInternetReachable = false;
                   SDKManager::sdkManager->ShowRewarded("Revive", {});
                   take("ad_no_internet");
               }};

}  // namespace

#include "core/startup/auto_initalizer.h"

#include "core/startup/game_system.h"
#include "platform/scene/scenes.h"
#include "services/facebook_init.h"
#include "services/sdk_manager.h"

void AutoInitalizer::Init() {
    SceneObject& root = Scenes::NewObject("GAMESYSTEM");
    root.Add<GameSystem>();
    root.MakePersistent();
    root.AddChild("SDK_MANAGER").Add<SDKManager>();
    root.AddChild("FACEBOOK").Add<FacebookGA::FacebookInit>();

    SceneObject& ads = Resources::Get("AdMob").Clone(&root);
    ads.name = "AD_MOB";
    // The ad manager may have moved itself to the top level in order to persist.
    ads.SetParent(&root);
}

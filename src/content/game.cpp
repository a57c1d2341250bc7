/*
 * Registers both scenes and the service resources before the startup initializer runs, then loads
 * the boot scene by its name.
 */
#include "content/game.h"

#include "content/boot_scene.h"
#include "content/game_play_scene.h"
#include "content/services/services.h"
#include "core/startup/auto_initalizer.h"

void LaunchGame(const Balance& balance) {
    const SceneDefinition boot = BootScene();
    Scenes::Register(boot);
    Scenes::Register(GamePlayScene(balance));
    RegisterServiceResources();
    AutoInitalizer::Init();
    Scenes::Load(boot.name);
}

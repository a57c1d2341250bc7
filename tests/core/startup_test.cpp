/*
 * Boots the game in two ways to check start-up. The full TestGame shows what a restart keeps and
 * how a save's version is treated. A bare TestEngine with an empty GamePlay scene then times the
 * loading bar by itself.
 */
#include "content/boot_scene.h"
#include "core/data/level_data.h"
#include "core/game_manager.h"
#include "core/startup/before_awake.h"
#include "core/startup/loading_text.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace {

TEST(StartUp, LoadsTheBattleSceneOnceAndKeepsTheServicesAcrossReloads) {
    TestGame game;
    const Ref<GameManager> manager = TestGame::The<GameManager>();
    game.RunFor(10);
    ASSERT_TRUE(manager) << "the loading bar's own load was not cancelled";
    EXPECT_THAT(game.social.events, testing::Contains("activation"));

    // Taken before the restart, so the services must still hang from this very object and not from
    // a new one of the same name.
    const Ref<SceneObject> root = TestGame::Find("GAMESYSTEM");
    manager->Restart();
    game.RunFor(1);
    EXPECT_FALSE(manager);
    for (const auto* service : {"SDK_MANAGER", "FACEBOOK", "AD_MOB"})
        EXPECT_EQ(TestGame::Find(service).Parent(), root.Get()) << service;
}

TEST(StartUp, WipesProgressOfAnotherVersionOnly) {
    // A save marked 1.1 keeps its level 3, while one marked 1.0 falls back to level 1.
    for (const auto& [version, level] : {std::pair{"1.1", 3}, {"1.0", 1}}) {
        const TestGame game{{.saved = VeteranSave(3, {{"GameVersion", version}})}};
        EXPECT_EQ(LevelData::AvaibleLevel(), level);
        EXPECT_EQ(Preferences::GetString("GameVersion"), "1.1");
    }
}

TEST(LoadingScreen, LeftToItselfFillsItsBarInEightSecondsAndThenLetsTheGameIn) {
    TestEngine engine;
    Scenes::Register(BootScene());
    Scenes::Register({.name = "GamePlay", .build = [] {}});
    Scenes::Load(BootScene().name);

    engine.RunFor(0.5F);
    EXPECT_EQ(TestEngine::The<LoadingText>().Object().Get<Text>().text, "Connecting.");
    // The steps add up from the first half second: the bar is read at 1.5, 3, 5.5 and 7.9 seconds,
    // and the last 0.2 crosses the eighth second.
    for (const auto& [seconds, fill] : {std::pair{1.0F, 0.3F}, {1.5F, 0.6F}, {2.5F, 0.8F}, {2.4F, 0.99F}}) {
        engine.RunFor(seconds);
        EXPECT_NEAR(TestEngine::The<BeforeAwake>().fillBar->fill, fill, 0.01F);
    }
    engine.RunFor(0.2F);
    EXPECT_EQ(Scenes::CurrentName(), "GamePlay");
}

}  // namespace

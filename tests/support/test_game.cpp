/*
 * Sets up the game that the tests play. The constructor hands the store, seed and screen to the
 * engine, lets `tune` edit this game's own balance, and only then launches. Restart goes through
 * the same Launch, so a tuned balance outlives it.
 */
#include "support/test_game.h"

#include "content/game.h"
#include "core/game_manager.h"
#include "platform/storage/files.h"

const Balance& ShippedBalance() {
    static const Balance balance = LoadBalance(AssetDirectory() / "balance");
    return balance;
}

PreferenceValues VeteranSave(int level, const PreferenceValues& changes) {
    PreferenceValues save{{"GameVersion", "1.1"},
                          {"TutorialComplete", 1},
                          {"IsWaveEndInformComplete", 1},
                          {"IsItemSaveComplete", 1},
                          {"Wave", 2},
                          {"AvaibleLevel", level},
                          {"AttemptCount", 5},
                          {"AttemptComplete", 5}};
    for (int played = 1; played <= level; ++played)
        save["AttemptCountOfSpecificLevel" + std::to_string(played)] = 1;
    // Last, so that a change wins over the values above, the attempt counts of single levels
    // included.
    for (const auto& [key, value] : changes) save[key] = value;
    return save;
}

TestGame::TestGame(const GameOptions& options)
    : TestEngine({.saved = options.saved, .seed = options.seed, .screen = options.screen}) {
    if (options.tune) options.tune(balance);
    Launch();
}

void TestGame::Restart() {
    Relaunch();
    Launch();
}

void TestGame::Launch() {
    ForgetProcessState();
    LaunchGame(balance);
    // LaunchGame alone does not prove that the scene is up, so a launch that fails stops the test
    // here.
    if (!RunUntil([] { return Scenes::CurrentName() == GameManager::SceneName; }, 1))
        throw std::runtime_error("the battle scene did not load");
    // Long enough for the talent tree to be built and the advertisements to load.
    RunFor(0.7F);
}

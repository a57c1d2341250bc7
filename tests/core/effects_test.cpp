/*
 * Runs visual effects for set spans of time and checks what they leave behind: money paid by
 * flying coins, click marks, particle objects and weather. An effect is started by an event, a tap
 * or a direct call, and the tests then look just before and just after the moment it should act.
 * Money is the one result that must outlast a scene reload or a restart, so it is read again after
 * both.
 */
#include "core/data/money_data.h"
#include "core/effects/click_effect.h"
#include "core/effects/particle_manager.h"
#include "core/effects/wheather_controller.h"
#include "core/events_manager.h"
#include "core/game_manager.h"
#include "platform/render/particles.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CoinFlight, PaysATenthWithEachCoinThatLands) {
    TestGame game;
    EventsManager::FireOnSpawnCoinAnimation({300, 900}, 50);
    // Shows the rounding: a tenth of 25 is 2.5, but a coin pays 2, so this flight brings 20 in
    // all, while the flight of 50 pays 5 a coin and brings the full 50.
    EventsManager::FireOnSpawnCoinAnimation({600, 900}, 25);
    game.RunFor(0.85F);
    EXPECT_EQ(MoneyData::Amount(), 0);
    ASSERT_TRUE(game.RunUntil([] { return MoneyData::Amount() > 0; }, 0.1F));
    // The wait stops at the first frame with any money, and both flights have paid by then, so
    // their first coins land in the same frame.
    EXPECT_EQ(MoneyData::Amount(), 5 + 2);
    game.RunFor(0.25F);
    EXPECT_EQ(MoneyData::Amount(), 50 + 20);

    game.Restart();
    EXPECT_EQ(MoneyData::Amount(), 50 + 20);
}

TEST(CoinFlight, CoinsStillInTheAirArePaidWhenTheSceneOrTheGameEnds) {
    // A stored 1 marks a chest as earned but not yet opened, which is what lets both be tapped
    // here.
    TestGame game{{.saved = VeteranSave(1, {{"LevelClearance 1", 1}, {"LevelClearance50 1", 1}})}};
    game.Tap("Chest 1");
    ASSERT_TRUE(game.RunUntil([] { return MoneyData::Amount() > 0; }, 2));
    // Reloads the scene with coins already landing. The 50 must come out exact, with nothing lost
    // and nothing paid twice. The second half does the same with a restart of the whole game.
    TestGame::The<GameManager>().Restart();
    game.RunFor(2);
    EXPECT_EQ(MoneyData::Amount(), 50);

    game.Tap("Chest 2");
    game.Restart();
    EXPECT_EQ(MoneyData::Amount(), 50 + 100);
}

TEST(ClickMark, AppearsUnderEachPressAndClearsItselfAway) {
    TestGame game;
    const SceneObject& band = *TestGame::The<ClickEffect>()._canvas;
    game.Press({200, 1500});
    game.RunFor(0.1F);
    ASSERT_EQ(band.ChildCount(), 1);
    EXPECT_LT(glm::distance(band.Child(0).Position(), Vec2{200, 1500}), 0.1F);
    game.RunFor(1);
    EXPECT_EQ(band.ChildCount(), 0);
}

TEST(ParticleEffects, NoneIsLeftBehind) {
    TestGame game;
    const std::size_t before = Scenes::Roots().size();
    // A played effect becomes a new root at the end of the list, so the last root is the one just
    // started.
    ParticleManager::Play(ParticleType::EnemyDeath, {1, 2});
    // The death puff would end itself too; this one is left for the two-second removal alone.
    const Ref<SceneObject> death = *Scenes::Roots().back();
    for (Particles* emitter : death->FindAll<Particles>()) emitter->destroysObject = false;
    for (const auto type : {ParticleType::CatSpawn, ParticleType::EnemySpawn})
        ParticleManager::Play(type, {1, 2});
    EXPECT_EQ(Scenes::Roots().size(), before + 3);
    EXPECT_EQ(Scenes::Roots().back()->Position(), Vec2(1, 2));

    game.RunFor(1.9F);
    // The handle turns false once its object is destroyed, so these two checks place the removal
    // between 1.9 and 2.1 seconds.
    EXPECT_TRUE(death);
    game.RunFor(0.2F);
    EXPECT_FALSE(death);
    EXPECT_EQ(Scenes::Roots().size(), before);
}

TEST(Weather, StartsWithTheBattleAndAgainEveryTwoMinutes) {
    TestGame game{{.saved = VeteranSave(2)}};
    game.frameTime = 0.1F;
    auto& weather = TestGame::The<WheatherController>();
    const auto isPlaying = [&](WheatherType type) {
        return std::ranges::any_of(weather._particles, [type](const auto& entry) {
            return entry.Item == type && entry.Item2->IsPlaying();
        });
    };
    // With a single entry the choice of weather is certain. Index 1 belongs to level 2, the level
    // of this save.
    weather._list[1].WheatherList = {WheatherType::Snowy};
    game.Tap("Battle");
    EXPECT_TRUE(isPlaying(WheatherType::Snowy));

    // Swapped after the first weather has begun, so Windy can appear only if the list is read
    // again at two minutes. Snowy is expected to go on beside it.
    weather._list[1].WheatherList = {WheatherType::Windy};
    game.RunFor(119);
    EXPECT_FALSE(isPlaying(WheatherType::Windy));
    game.RunFor(1.5F);
    EXPECT_TRUE(isPlaying(WheatherType::Windy));
    EXPECT_TRUE(isPlaying(WheatherType::Snowy));
}

}  // namespace

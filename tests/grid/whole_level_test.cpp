/*
 * Plays a whole level with taps and drags alone, once to a win and once to a loss. `ShortLevel`
 * decides the outcome through the enemies' health and damage, and `PlayUntil` then works through
 * whatever is on screen until the awaited button can be tapped.
 */
#include "core/data/level_data.h"
#include "core/level_manager.h"
#include "grid/grid_fixture.h"

namespace {

/// Three short waves of skeletons that either fall at a touch or cannot be stopped.
GameOptions ShortLevel(bool winnable) {
    // Captured by value, because the lambda outlives this call.
    return {.tune = [winnable](Balance& balance) {
        const WaveInfo wave{.WaveGoldAmount = 20,
                            .SpawnInfos = {{.EnemyInfos = {{EnemyType::Skeleton, 5}}, .SpawnRate = 0.5F}}};
        balance.levels[0] = {.BaseHealth = 100, .LevelDificulty = 1, .WaveInfos = {wave, wave, wave}};
        // Every kind is changed, not just skeletons. At 50 damage two full hits use up a base of
        // 100.
        for (EnemyStatsInfo& enemy : balance.enemies) {
            enemy.Health = winnable ? 1 : 100000;
            enemy.Damage = winnable ? 1 : 50;
            enemy.XP_Amount = 0.2F;
            enemy.KnockbackForce = 0;
        }
    }};
}

void PlaceOffer(TestEngine& game) {
    for (const Item* item : OnTable()) {
        // Asked anew for each item, as the last one may have filled cells or grown the board. A
        // piece must be completed before the next drag.
        const std::optional<Vec2i> place = FreePlaceFor(*item);
        if (!place) continue;
        DragToCell(game, *item, *place);
        if (Panel().IsGridModeEnabled()) TapComplete(game);
    }
}

bool CanTap(std::string_view path) { return TestEngine::CanReach(TestEngine::Find(path)); }

bool IsAdShowing() { return Scenes::IsSuspended(); }

/// Places what is offered, starts waves and takes cards, until `button` is there to be tapped.
bool PlayUntil(TestEngine& game, std::string_view button) {
    // At most 400 turns of half a second, so a level that gets stuck fails instead of hanging. An
    // ad is dealt with first, as it suspends the scene beneath.
    for (int turn = 0; turn < 400 && !CanTap(button); ++turn) {
        if (IsAdShowing()) {
            game.Tap("CloseAd");
        } else if (CanTap("Card1")) {
            game.Tap("Card1");
        } else if (CanTap("GridButtons/StartWave")) {
            PlaceOffer(game);
            if (Squad().AnyAttackEquipment())
                TapBattle(game);
            else
                game.Tap("FreeReroll");
        }
        game.RunFor(0.5F);
    }
    // The button must still be there after the screen has settled.
    game.RunFor(2);
    return CanTap(button);
}

TEST(WholeLevel, IsWonByPointerAlone) {
    TestGame game{ShortLevel(true)};
    OpenGrid(game);
    ASSERT_TRUE(PlayUntil(game, "Victory/Continue"));
    game.Tap("Victory/Continue");
    game.RunFor(1);
    EXPECT_EQ(LevelData::AvaibleLevel(), 2);

    OpenGrid(game);
    EXPECT_THAT(Grid().Cats(), IsEmpty());
    EXPECT_EQ(Grid().GetGridAvaibleCellsSize(), GridGrowth{});
}

TEST(WholeLevel, IsRevivedAndLostByPointerAlone) {
    TestGame game{ShortLevel(false)};
    OpenGrid(game);
    ASSERT_TRUE(PlayUntil(game, "ReviveOffer/Watch"));
    const std::vector<Item*> cats = Grid().Cats();
    game.Tap("ReviveOffer/Watch");
    ASSERT_TRUE(game.RunUntil([] { return Panel().IsOpen(); }));
    EXPECT_EQ(Grid().Cats(), cats);
    EXPECT_EQ(Instances::Instance->_LevelManager->CurrentWaveNumber(), 1);

    // `PlayUntil` has no answer to a revive offer, so the second loss must lead to the defeat
    // screen by itself.
    ASSERT_TRUE(PlayUntil(game, "Defeat/Continue"));
    game.Tap("Defeat/Continue");
    game.RunFor(1);
    EXPECT_TRUE(CanTap("MenuBand/Battle"));
    EXPECT_EQ(LevelData::AvaibleLevel(), 1);
}

}  // namespace

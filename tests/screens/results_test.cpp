/*
 * Follows a battle from its end to what the player keeps. The tests raise the win, game over or a
 * broken wall in a QuietWave, let the panels pop in, and compare their words with the gold, cards
 * and level stored afterwards. FixedRewards narrows the random ranges to single values so that
 * totals are exact. The last two tests call the reward functions directly, without any screens.
 */
#include "battle/base/base.h"
#include "core/data/cats_data.h"
#include "core/data/level_data.h"
#include "core/data/money_data.h"
#include "core/data/silver_coin_data.h"
#include "core/events_manager.h"
#include "core/run/xp_manager.h"
#include "screens/quiet_wave.h"
#include "screens/results/rewards.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::Each;
using testing::Not;

/// A win pays 200 gold and 6 cards of one kind; a loss 40 and 3.
GameOptions FixedRewards(const PreferenceValues& changes = {}) {
    return {.saved = VeteranSave(1, changes), .tune = [](Balance& balance) {
                // The upper bound of a range is not drawn, so {40, 41} gives 40 gold and {1, 2}
                // gives one kind of card. All 6 or 3 cards then fall on that kind.
                balance.rewards = {.WinGoldAmountMinMax = {200, 200},
                                   .LoseGoldAmountMinMax = {40, 41},
                                   .ItemsWinMinMaxCount = {1, 2},
                                   .ItemsWinMaxAmount = 6,
                                   .ItemsLoseMinMaxCount = {1, 2},
                                   .ItemsLoseMaxAmount = 3};
            }};
}

// Sums over every kind, since the kind that a reward draws is random and only the total can be
// foretold.
int CardsOwned() {
    int cards = 0;
    for (const ItemType kind : CatKinds()) cards += CatsData::GetCardAmount(kind);
    return cards;
}

TEST(Results, AWinPaysOnceUnlocksTheNextLevelAndLeadsBackToTheMenu) {
    QuietWave game{FixedRewards()};
    // Half the wall left earns the 50 clearance but not the 100 one, as the last two expectations
    // check.
    game.SetWallHealth(0.5F);
    EventsManager::FireOnWin();
    game.Settle();
    EXPECT_TRUE(game.IsPaused());
    EXPECT_EQ(game.Words("Victory/GoldPrize"), "200");
    EXPECT_EQ(game.Words("Victory/CardPrizes"), "6");
    EXPECT_FALSE(game.IsShown("Victory/Double"));

    const int attempts = LevelData::AttemptCount();
    game.DoubleTap("Victory/Continue");
    game.Settle();
    EXPECT_TRUE(game.IsShown("GoldHolder/Gold"));
    EXPECT_EQ(LevelData::AttemptCount(), attempts) << "the second tap started a battle";

    // Reading the data after a restart shows that it was saved, and the 200 and 6 that neither tap
    // on Continue paid a second time.
    game.Restart();
    EXPECT_EQ(MoneyData::Amount(), 200);
    EXPECT_EQ(CardsOwned(), 6);
    EXPECT_EQ(LevelData::AvaibleLevel(), 2);
    EXPECT_EQ(LevelData::AttemptComplete(), 6);
    EXPECT_EQ(LevelData::GetLevelClearance50(1), 1);
    EXPECT_EQ(LevelData::GetLevelClearance100(1), 0);
}

TEST(Results, WinningTheVeryFirstBattleAddsAnUnshownBonus) {
    QuietWave game{FixedRewards({{"AttemptCount", 0}})};
    EventsManager::FireOnWin();
    // The win pays its usual 200 gold and 6 cards plus 110 gold and 5 Archers. Archer is checked
    // with "at least" because the 6 drawn cards may be Archers too, which makes 11.
    EXPECT_EQ(MoneyData::Amount(), 310);
    EXPECT_EQ(CardsOwned(), 11);
    EXPECT_GE(CatsData::GetCardAmount(ItemType::Archer), 5);
    EXPECT_EQ(game.Words("Victory/GoldPrize"), "200");
}

TEST(Results, AWinWithdrawsTheCardsAndStaysPaused) {
    QuietWave game;
    XpManager::Add(1);
    XpManager::Add(1);
    game.Settle();
    game.Tap("Card1");
    // Fired with no wait after the pick, while the offer is still closing. What the pick does
    // later must neither bring cards back nor set time running under the victory panel.
    EventsManager::FireOnWin();
    game.Settle();
    EXPECT_FALSE(game.IsShown("CardsOffer"));
    EXPECT_TRUE(game.IsPaused());
}

TEST(Results, RefusingTheReviveConsolesOnceASecondLater) {
    QuietWave game{FixedRewards()};
    game.BreakWall();
    game.DoubleTap("ReviveOffer/NoThanks");
    // With the 0.1 s inside DoubleTap this is about 0.7 s after the refusal, still short of the
    // second that must pass before the defeat panel opens. The game has to stay paused meanwhile.
    game.RunFor(0.6F);
    EXPECT_FALSE(game.IsShown("Defeat"));
    EXPECT_TRUE(game.IsPaused());

    game.Settle();
    EXPECT_EQ(game.Words("Defeat/CardPrizes"), "x3");
    EXPECT_EQ(MoneyData::Amount(), 40);
    EXPECT_EQ(CardsOwned(), 3);
    EXPECT_EQ(LevelData::AttemptComplete(), 6);
    EXPECT_EQ(LevelData::AvaibleLevel(), 1);

    game.Tap("Defeat/Continue");
    game.Settle();
    EXPECT_TRUE(game.IsShown("GoldHolder/Gold"));
    EXPECT_FALSE(game.IsPaused());
}

TEST(Results, ALostBattleIsNotWonAfterwards) {
    QuietWave game{FixedRewards()};
    // The order matters: the loss comes first and settles the battle, so the win after it adds
    // neither its 200 gold nor level 2.
    EventsManager::FireOnGameOver();
    EventsManager::FireOnWin();
    game.Settle();
    EXPECT_EQ(MoneyData::Amount(), 40);
    EXPECT_EQ(LevelData::AvaibleLevel(), 1);
}

TEST(Results, TheReviveNeedsTheWholeAdvertisementAndIsOfferedOnce) {
    QuietWave game;
    const float silver = SilverCoinData::Amount;
    game.BreakWall();
    game.StartAd("ReviveOffer/Watch");
    // An ad closed early revives nothing, but the offer stays open and the game paused, so the
    // same button can be used again below.
    game.Tap("CloseAd");
    game.Settle();
    EXPECT_TRUE(game.IsPaused());

    game.WatchAd("ReviveOffer/Watch");
    EXPECT_FALSE(game.IsShown("ReviveOffer"));
    EXPECT_FALSE(game.IsPaused());
    EXPECT_EQ(Base::Instance->GetHealthRatio(), 1);
    EXPECT_EQ(SilverCoinData::Amount, silver + 30);

    EventsManager::FireOnWaveStart(1);
    game.RunFor(4);  // The revived wall is invulnerable for a while.
    game.BreakWall();
    // The second break offers no revive and goes on to the defeat panel.
    EXPECT_FALSE(game.IsShown("ReviveOffer"));
    game.Settle();
    EXPECT_TRUE(game.IsShown("Defeat"));
}

TEST(Results, TheCardsDelayedCloseDoesNotResumeTheBattleBehindTheReviveOffer) {
    QuietWave game;
    XpManager::Add(1);
    game.Settle();
    game.Tap("Card1");
    // The wall breaks while the picked card's close is still pending. That close used to own the
    // pause; now the revive offer does, and it must hold.
    game.BreakWall();
    game.Settle();
    EXPECT_TRUE(game.IsShown("ReviveOffer"));
    EXPECT_TRUE(game.IsPaused());
}

TEST(Results, ZeusAndTheSniperJoinThePoolOnLevelsTwoAndThree) {
    EXPECT_EQ(RewardPool(1).size(), 9);
    EXPECT_THAT(RewardPool(2),
                AllOf(testing::Contains(ItemType::Zeus), Not(testing::Contains(ItemType::Sniper))));
    // Each cat kind must be there exactly once, in any order, so a duplicate fails as well as a
    // gap.
    EXPECT_THAT(RewardPool(3), testing::UnorderedElementsAreArray(CatKinds().begin(), CatKinds().end()));
}

TEST(Results, EachDrawnKindGetsACardEvenBeyondTheTotal) {
    const TestEngine engine;
    for (const int kinds : {3, 9}) {
        // Two cards are too few for 3 or 9 kinds, yet each kind gets 1, so the total rises to 3 or
        // 9. Gold of 5.9 to 6.9 becomes 5 because fractions are dropped. Asking for 9 takes the
        // whole level 1 pool.
        const Rewards rewards =
            DrawRewards({.gold = {5.9F, 6.9F}, .kinds = {kinds, kinds + 1}, .cards = 2}, RewardPool(1));
        EXPECT_EQ(rewards.gold, 5);
        EXPECT_THAT(rewards.cards, AllOf(testing::SizeIs(kinds), Each(testing::Pair(testing::_, 1))));
    }
}

}  // namespace

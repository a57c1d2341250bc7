/*
 * Checks what the table offers before a wave and what its buttons cost. The offer tests fix the
 * odds through `WithChances`, set up a grid and read each new offer as letters from `NextOffer`.
 * The button tests tap through simulated time and compare the silver left, while a `Ref` to an
 * offered item tells whether a reroll took it away. Silver, level and tutorial stage are static
 * state, so the game is built before they are set.
 */
#include "core/data/level_data.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "grid/grid_fixture.h"
#include "platform/timing/clock.h"

#include <algorithm>
#include <set>

namespace {

using enum ItemType;
using Category = ItemCategoryType;

constexpr int Never = 1000000;

/// Only fighters in the bag, and these percentages of a rewarded copy, a rewarded piece and a piece.
GameOptions WithChances(float copy, float rewardedPiece, float piece, int bonusLimit = Never) {
    return {.tune = [=](Balance& balance) {
        // Attack alone has weight, so a bonus or a piece must come from the three percentages, an
        // upgraded kind or `bonusLimit`. With all percentages 0, nothing upgraded and the default
        // limit, an offer reads "AAA".
        balance.offers.categories = {{Category::Attack, 1, Never},
                                     {Category::Bonus, 0, bonusLimit},
                                     {Category::Cell, 0, Never},
                                     {Category::CellRewarded, 0, Never}};
        balance.offers.beforeWave = balance.offers.reroll = {{ItemsSpawnType::MaxLevelItemRewarded, copy},
                                                             {ItemsSpawnType::GridRewarded, rewardedPiece},
                                                             {ItemsSpawnType::Grid, piece}};
    }};
}

/// A new offer, as a letter for each item: Attack, Bonus or Cell, in lower case when it is rewarded.
std::string NextOffer() {
    Table().SpawnBeforeWave();
    std::string letters;
    // The category's number picks the letter: 0 is A, 1 is B, 2 and 3 are both C. A rewarded
    // bonus, a rewarded piece and a plain cat read "bcA".
    for (const Item* item : OnTable())
        letters += (item->IsRewarded ? "abcc" : "ABCC")[static_cast<int>(item->GetMyCategoryType())];
    return letters;
}

TEST(Table, LaterLevelsOpenWithTheirNewCat) {
    for (const auto& [level, offer] :
         {std::pair{2, std::vector{Zeus, Axe, Archer}}, {3, {Sniper, Dagger, Spear}}}) {
        TestGame game{{.saved = VeteranSave(level)}};
        EXPECT_EQ(LevelData::Level(), level);
        OpenGrid(game);
        EXPECT_EQ(KindsOnTable(), offer);
    }
}

TEST(Table, OffersWhatIsUnlockedAndNothingRewarded) {
    for (const int level : {1, 2, 3}) {
        OpenGridGame game{{.saved = VeteranSave(level)}};
        // A level 3 cat allows rewarded copies, so their absence is not for want of one.
        PutOnGrid(game, {{Dagger, 3}});
        std::set<ItemType> seen;
        for (int fill = 0; fill < 200; ++fill) {
            Table().SpawnItems(game.balance.offers.beforeWave, 3, true);
            for (const Item* item : OnTable()) {
                ASSERT_FALSE(item->IsRewarded || item->GetMyCategoryType() == Category::CellRewarded);
                seen.insert(item->GetMyType());
            }
        }
        EXPECT_EQ(seen.contains(Zeus), level >= 2);
        EXPECT_EQ(seen.contains(Sniper), level >= 3);
        // Level 1 gives 12 kinds, level 2 adds Zeus for 13 and level 3 Sniper for 14.
        EXPECT_EQ(std::ssize(seen), 11 + level) << "nine cats and three pieces at first";
    }
}

TEST(Table, UpgradedKindsComeFirstOnce) {
    const OpenGridGame game{WithChances(0, 0, 0)};
    // Lucky is raised twice but offered once, the locked Sniper is passed over, and Axe finds the
    // three places taken.
    for (const ItemType kind : {Lucky, Lucky, Sniper, Shield, Monashka, Axe})
        EventsManager::FireOnItemUpgrade(kind);
    NextOffer();
    EXPECT_THAT(KindsOnTable(), ElementsAre(Lucky, Shield, Monashka)) << "the sniper is still locked";
    EXPECT_EQ(NextOffer(), "AAA");
    EventsManager::FireOnItemUpgrade(Shield);
    EXPECT_EQ(NextOffer(), "BAA");
}

TEST(Table, ACategoryMissedTooOftenIsForced) {
    // Each fill adds two misses to this category, and opening the grid has made the first.
    const OpenGridGame game{WithChances(0, 0, 0, 4)};
    // Each B is the limit at work, as Bonus has no weight. The second run of three shows that the
    // count starts again after a forced bonus.
    for (const auto* offer : {"AAA", "AAA", "BAA", "AAA", "AAA", "BAA"}) EXPECT_EQ(NextOffer(), offer);
}

TEST(Table, RewardedOffersNeedALevelThreeCatAndOustThePlainPiece) {
    const OpenGridGame game{WithChances(100, 100, 100)};
    // All three chances are certain, so whatever is missing was refused by a rule: without a cat
    // there is nothing to copy, and the rewarded piece keeps the plain one out, hence not "cCA".
    EXPECT_EQ(NextOffer(), "cAA");
    PutOnCell({Lucky, 3}, {2, 2});
    EXPECT_EQ(NextOffer(), "bcA");
    EXPECT_EQ(OnTable()[0]->GetMyLevel(), 3);
    // A highest level of 4 ends the copies again: at least 3 is not the rule.
    PutOnCell({Dagger, 4}, {1, 2});
    EXPECT_EQ(NextOffer(), "cAA");
}

TEST(Table, AFullBoardIsOfferedNoPiece) {
    OpenGridGame game{WithChances(0, 0, 100)};
    EXPECT_EQ(NextOffer(), "CAA");
    GrowWholeBoard(game);
    EXPECT_EQ(NextOffer(), "AAA");
}

TEST(Table, TheGuidedBattlesOffersAreScripted) {
    const OpenGridGame game;
    const Tally placing{EventsManager::OnItemToGridTutorialStart};
    const Tally merging{EventsManager::OnMergeItemTutorialStart};
    // The stage picks the script, so it is set before each call. These offers pile up on the table
    // instead of replacing one another: the check below reads three from each call, and index 5 is
    // the Lucky of the second.
    TutorialData::TutorialStage = 0;
    Table().SpawnBeforeWave();
    TutorialData::TutorialStage = 4;
    Table().FreeReroll();
    TutorialData::TutorialStage = 9;
    Table().SpawnBeforeWave();

    EXPECT_THAT(KindsOnTable(),
                ElementsAre(Dagger, Shuriken, Shield, Dagger, Shuriken, Lucky, Wizard, Cell_2X1, Axe));
    EXPECT_EQ(OnTable()[5]->GetMyLevel(), 2);
    EXPECT_EQ(TutorialData::TutorialStage, 10);
    EXPECT_EQ(placing.count, 1);
    EXPECT_EQ(merging.count, 1);
}

TEST(Table, OneRerollIsFreeAndTheRestCostFifteen) {
    OpenGridGame game;
    const Ref<Item> placed = game.Place(Dagger, 1, {1, 2});
    // Both turn false once their items are destroyed, which shows below that a reroll clears the
    // table but not the grid.
    Ref<Item> offered = game.Offer(Axe);
    EXPECT_FALSE(Panel()._rerollFader->IsShown()) << "it looks available until the first reroll";
    game.Tap("FreeReroll");
    EXPECT_FALSE(offered);
    EXPECT_FALSE(game.IsShown("FreeReroll"));
    EXPECT_TRUE(Panel()._rerollFader->IsShown());

    offered = OnTable().at(2);
    // One coin short of the price: the offer must stand, and the 14 coins stay for the sum below.
    SilverCoinData::Add(14);
    game.Tap("PaidReroll");
    EXPECT_TRUE(offered);

    SilverCoinData::Add(16);
    // 14 and 16 make 30, enough for two rerolls, and the fader returns only when the rest cannot
    // pay for another. Without the half second between them the second tap would be swallowed.
    for (const float left : {15.0F, 0.0F}) {
        game.RunFor(0.5F);
        game.Tap("PaidReroll");
        EXPECT_EQ(SilverCoinData::Amount, left);
        EXPECT_EQ(Panel()._rerollFader->IsShown(), left == 0);
    }
    EXPECT_FALSE(offered);
    EXPECT_TRUE(placed);
    EXPECT_EQ(OnTable().size(), 3U);
}

TEST(Table, ADoubleTapNeverPaysForASecondReroll) {
    OpenGridGame game;
    SilverCoinData::Add(60);
    // The spot is fixed while the reroll is in view, because the second double tap comes when
    // another button covers it. The last wait lets the pause after a click run out.
    const auto doubleTap = [&game, spot = game.Find("PaidReroll").WorldBox().Centre()] {
        game.Tap(spot);
        game.RunFor(0.15F);
        game.Tap(spot);
        game.RunFor(0.5F);
    };
    doubleTap();
    EXPECT_EQ(SilverCoinData::Amount, 45);

    // The complete button lies over the same spot.
    DragToCell(game, game.Offer(Cell_1X1), {0, 3});
    doubleTap();
    EXPECT_FALSE(Panel().IsGridModeEnabled());
    EXPECT_EQ(SilverCoinData::Amount, 45);
}

TEST(Table, QuickTapsOnDoneNeverReachTheRerollItUncovers) {
    OpenGridGame game;
    SilverCoinData::Add(81);
    const auto dealt = DealOnly(game, {{Cell_1X1, 1}, {Axe, 1}});
    DragToCell(game, *dealt[0], {0, 3});
    ASSERT_TRUE(Panel().IsGridModeEnabled());

    // As fast as a thumb drums: each press comes a little after the last one's release.
    const Vec2 done = game.Find("CompleteGrid").WorldBox().Centre();
    // The first tap ends grid mode, and the other three fall on the reroll it uncovers. The silver
    // would pay for all three, so an unchanged 81 means none was heard.
    for (int tap = 0; tap < 4; ++tap) {
        game.Tap(done);
        game.RunFor(0.1F);
    }
    game.RunFor(0.5F);
    EXPECT_FALSE(Panel().IsGridModeEnabled());
    EXPECT_EQ(SilverCoinData::Amount, 81);
    EXPECT_TRUE(dealt[1]);
    EXPECT_EQ(OnTable().size(), 1U);
}

// A thumb drifts in a quick double tap, so the second tap may land anywhere on a reroll: at each of its far
// edges it rerolls nothing, after DONE or after the paid reroll itself, and it does once the thumb has
// rested.
TEST(Table, ADriftingSecondTapBuysNothingAnywhereOnTheReroll) {
    // Points 3 units inside the middle of each side: a box from {0, 0} to {100, 40} gives {3, 20},
    // {97, 20}, {50, 3} and {50, 37}.
    const auto edgesOf = [](const Box& box) {
        const Vec2 in{3};
        const Vec2 middle = box.Centre();
        return std::array{Vec2{box.min.x + in.x, middle.y}, Vec2{box.max.x - in.x, middle.y},
                          Vec2{middle.x, box.min.y + in.y}, Vec2{middle.x, box.max.y - in.y}};
    };
    struct Taps {
        const char* first;
        float firstPrice;
        const char* second;
        float secondPrice;
    };
    for (const auto& [first, firstPrice, second, secondPrice] :
         {Taps{"CompleteGrid", 0, "PaidReroll", 15}, Taps{"PaidReroll", 15, "PaidReroll", 15},
          Taps{"CompleteGrid", 0, "FreeReroll", 0}}) {
        for (std::size_t edge = 0; edge < 4; ++edge) {
            SCOPED_TRACE(testing::Message() << first << ", then " << second << " at edge " << edge);
            OpenGridGame game;
            SilverCoinData::Add(81);
            // DONE shows while a piece grows the board.
            if (firstPrice == 0) DragToCell(game, *DealOnly(game, {{Cell_1X1, 1}, {Axe, 1}})[0], {0, 3});

            game.Tap(first);
            ASSERT_FALSE(Panel().IsGridModeEnabled());
            const std::vector<Item*> offered = OnTable();
            // `Ref`s are kept because a reroll destroys the items, which a plain pointer would not
            // show.
            const std::vector<Ref<Item>> offer(offered.begin(), offered.end());
            ASSERT_THAT(offer, testing::Not(IsEmpty()));
            const auto standing = [&offer] {
                return std::ranges::count_if(offer, [](const Ref<Item>& item) { return bool{item}; });
            };
            game.RunFor(0.1F);
            const Vec2 spot = edgesOf(game.Find(second).WorldBox())[edge];
            game.Tap(spot);
            game.RunFor(0.5F);
            EXPECT_EQ(SilverCoinData::Amount, 81 - firstPrice);
            EXPECT_EQ(standing(), std::ssize(offer)) << "the offer stands";
            EXPECT_TRUE(game.IsShown("FreeReroll")) << "the free reroll is not spent";

            // The same spot works now, so the earlier silence was timing, not a miss. Silver goes
            // 81, 81, 66 for DONE and the paid reroll, and 81, 66, 51 for two paid ones.
            game.Tap(spot);
            EXPECT_EQ(SilverCoinData::Amount, 81 - firstPrice - secondPrice) << "a rested thumb rerolls";
            EXPECT_EQ(standing(), 0);
        }
    }
}

// Nor does it start the wave that DONE uncovers.
TEST(Table, ADriftingSecondTapAfterDoneStartsNoWave) {
    OpenGridGame game;
    // With a cat on the grid the wave can start, so only the pause holds back the first tap on the
    // edge.
    game.Place(Dagger, 1, {1, 2});
    DragToCell(game, game.Offer(Cell_1X1), {0, 3});
    const Box battle = game.Find("StartWave").WorldBox();
    const Vec2 edge{battle.max.x - 3, battle.Centre().y};
    game.Tap("CompleteGrid");
    game.RunFor(0.1F);
    game.Tap(edge);
    game.RunFor(0.5F);
    EXPECT_TRUE(Panel().IsOpen());

    game.Tap(edge);
    EXPECT_FALSE(Panel().IsOpen()) << "a rested thumb starts it";
}

// A player who sees nothing happen taps again, a little over three times a second. However often the
// pause has swallowed those taps, one about a second after the click that raised it is answered, once.
TEST(Table, AnImpatientThumbIsAnsweredWithinASecondOfTheClick) {
    // Taps come at 0.31, 0.62, 0.93 and 1.24 s after the click, and the next, at 1.55, is past
    // `Within`. Exactly one must count: after DONE one reroll leaves 81 - 15 = 66, while none or
    // two would leave 81 or 51.
    constexpr double Pace = 0.31;
    constexpr double Within = 1.25;
    struct Drumming {
        const char* first;
        const char* drummed;
        float silverLeft;
        bool startsTheWave;
    };
    for (const auto& [first, drummed, silverLeft, startsTheWave] :
         {Drumming{"CompleteGrid", "StartWave", 81, true}, Drumming{"CompleteGrid", "PaidReroll", 66, false},
          Drumming{"PaidReroll", "PaidReroll", 51, false}}) {
        SCOPED_TRACE(testing::Message() << first << ", then " << drummed);
        OpenGridGame game;
        SilverCoinData::Add(81);
        game.Place(Dagger, 1, {1, 2});
        if (first == std::string_view{"CompleteGrid"}) DragToCell(game, game.Offer(Cell_1X1), {0, 3});

        game.Tap(first);
        const double clicked = Clock::RealNow();
        const Vec2 spot = game.Find(drummed).WorldBox().Centre();
        for (double next = clicked + Pace; next < clicked + Within; next += Pace) {
            ASSERT_TRUE(game.RunUntil([&next] { return Clock::RealNow() >= next; }));
            game.Tap(spot);
        }
        EXPECT_EQ(SilverCoinData::Amount, silverLeft);
        EXPECT_EQ(Panel().IsOpen(), !startsTheWave);
    }
}

TEST(Table, TheButtonsThatDoNothingAreNotShown) {
    const OpenGridGame game{{.saved = VeteranSave(3)}};
    EXPECT_FALSE(game.IsShown("ObtainGrid"));
    EXPECT_FALSE(game.IsShown("RewardedReroll"));
}

TEST(Table, BrokenChancesAreRefused) {
    using Breach = std::pair<std::string, void (*)(OfferChances&)>;
    for (const auto& [blamed, breach] : std::vector<Breach>{
             {"Categories", [](OfferChances& offers) { offers.categories.pop_back(); }},
             {"Categories",
              [](OfferChances& offers) {
                  for (auto& each : offers.categories) each.Chance = 0;
              }},
             {"Reroll[1].Chance", [](OfferChances& offers) { offers.reroll[1].Chance = 101; }}}) {
        // A fresh copy for each breach, so that the message can blame only that one.
        Balance balance = ShippedBalance();
        breach(balance.offers);
        EXPECT_THAT([&] { CheckBalance(balance); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("offers.json: " + blamed)));
    }
}

}  // namespace

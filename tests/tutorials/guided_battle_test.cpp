/*
 * Plays the guided battle of a new player from end to end and disturbs it on the way. Most tests
 * let game.player follow the hand to a numbered step, do something there that the guide did not
 * ask for, and then check that the hand still leads on. The step numbers are the common thread: 0
 * places the first items, 3 is the free reroll, 4 the merges, 8 the battle button, 11 and 12 the
 * second offer, and 14 the paid reroll.
 */
#include "core/data/cats_data.h"
#include "core/data/money_data.h"
#include "core/data/silver_coin_data.h"
#include "grid/grid_panel_ui.h"
#include "platform/animation/animator.h"
#include "platform/render/screen.h"
#include "screens/cats/item_info_panel_ui.h"
#include "support/packer.h"
#include "tutorials/tutorial_game.h"

#include <random>

namespace {

using namespace GridPlay;
using enum ItemType;
using testing::ElementsAre;

// From this step on the hand shows nothing more and the player is free to reroll or fight.
constexpr int Unguided = 15;

// Gives the first match, so it is meant for kinds that stand on the grid once. It throws instead
// of returning null, which ends the test at once.
Item& CatOnGrid(ItemType kind) {
    for (Item* cat : Grid().Cats())
        if (cat->GetMyType() == kind) return *cat;
    throw std::runtime_error("no such cat on the grid");
}

// A share of the screen, to suit any shape: on 1080 x 2400 it is the point (32.4, 1440).
Vec2 OffTheBoard() { return Screen::Size() * Vec2{0.03F, 0.6F}; }

/// Follows the hand through the merges, up to where only Lucky is left to place.
void MergeBothPairs(TutorialGame& game) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(game.player.PlayUntil([] { return TutorialData::IsShurikenMergeComplete; }));
    ASSERT_THAT(KindsOnTable(), ElementsAre(Lucky));
}

/// Merges or places what it can of each offer, with never a reroll, and starts the wave.
void PlayOffer(TutorialGame& game) {
    game.RunFor(0.5F);
    PackOffer(game, {});
    TapBattle(game);
}

TEST(GuidedBattle, IsWonByAPlayerWhoOnlyDoesWhatTheHandShows) {
    TutorialGame game;
    EXPECT_EQ(MoneyData::Amount(), 105);
    EXPECT_EQ(CatsData::GetCardAmount(Axe), 5);
    ASSERT_TRUE(game.player.PlayToStep(Unguided));
    EXPECT_EQ(Grid().Cats().size(), 6U);
    EXPECT_EQ(CatOnGrid(Dagger).GetMyLevel(), 2);
    EXPECT_EQ(CatOnGrid(Shuriken).GetMyLevel(), 2);
    EXPECT_TRUE(game.StaysUnguided());

    // The hand is silent after the first offer, so the loop plays the later ones itself. It ends
    // at the victory button, or when PlayUntil gives up, and the assertion after it tells the two
    // apart.
    const auto isWon = [] { return TutorialGame::CanTap("Victory/Continue"); };
    const auto isBetweenWaves = [] { return TutorialGame::CanTap("GridButtons/StartWave"); };
    while (game.player.PlayUntil([&] { return isWon() || isBetweenWaves(); }) && !isWon()) PlayOffer(game);
    ASSERT_TRUE(isWon());
    game.Tap("Victory/Continue");
    game.RunFor(1);
    EXPECT_EQ(game.GuideStep(), 999);
    EXPECT_TRUE(game.CanTap("MenuBand/Battle"));
    EXPECT_TRUE(game.StaysUnguided());
}

TEST(GuidedBattle, NeedsEachGestureOnceOnEveryScreenShape) {
    // Tall, wide, narrow and square, since the layout and so the hand's path depend on the shape.
    for (const Vec2& screen : {Vec2{1080, 2400}, {1080, 1920}, {1920, 1080}, {400, 1100}, {900, 900}}) {
        SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
        TutorialGame game{{.saved = {}, .screen = screen}};
        std::vector<int> steps;
        // The step is noted before the gesture is made, so each entry is the step that asked for
        // it.
        for (int gesture = 0; gesture < 13; ++gesture) {
            ASSERT_TRUE(game.player.PlayUntil(HandFollower::IsHandShown));
            steps.push_back(game.GuideStep());
            ASSERT_TRUE(game.player.FollowOnce());
        }
        // Three drags at 0, one tap at 3, three gestures at 4, and so on, thirteen in all. A
        // gesture that missed would be shown again and repeat its step here. Steps such as 6 and 9
        // are absent because they pass without a gesture.
        EXPECT_THAT(steps, ElementsAre(0, 0, 0, 3, 4, 4, 4, 8, 11, 11, 12, 12, 14));
        EXPECT_EQ(game.GuideStep(), Unguided);
    }
}

TEST(GuidedBattle, ShowsTheMergeToAPlayerWhoWasAlreadyCarryingOneOfThePair) {
    TutorialGame game;
    ASSERT_TRUE(game.player.PlayToStep(3));
    game.RunFor(1);
    game.Tap("FreeReroll");
    // Lifted right after the reroll, so the cat is already in the player's hand when the guide
    // wants to show its merge.
    Lift(game, CatOnGrid(Dagger));
    game.RunFor(1);
    game.Release();
    EXPECT_TRUE(game.player.PlayToStep(Unguided));
}

TEST(GuidedBattle, OffersEachButtonOnlyAtItsStepAndTheSettingsAlways) {
    struct Reach {
        int step;
        bool freeReroll, paidReroll, battle;
    };
    TutorialGame game;
    // One game runs through all the rows, so their steps have to rise.
    for (const Reach& reach :
         {Reach{0, false, false, false}, Reach{3, true, false, false}, Reach{4, false, false, false},
          Reach{6, false, false, false}, Reach{8, false, false, true}, Reach{11, false, false, false},
          Reach{12, false, false, false}, Reach{14, false, true, false}, Reach{15, false, true, true}}) {
        SCOPED_TRACE(reach.step);
        ASSERT_TRUE(game.player.PlayToStep(reach.step));
        game.RunFor(1.5F);
        // The wait must not outlast a step that passes by itself. Step 6 is the tight one: it
        // lights Lucky for about three seconds.
        ASSERT_EQ(game.GuideStep(), reach.step);
        EXPECT_EQ(game.CanTap("FreeReroll"), reach.freeReroll);
        EXPECT_EQ(game.CanTap("PaidReroll"), reach.paidReroll);
        EXPECT_EQ(game.CanTap("GridButtons/StartWave"), reach.battle);
        EXPECT_TRUE(game.CanTap("OpenSettings"));
    }
}

// The guide asks for the paid reroll after the first wave, and a player who cannot afford it would
// be stuck there.
TEST(GuidedBattle, FirstWaveAlonePaysForTheReroll) {
    EXPECT_GE(ShippedBalance().levels.at(0).WaveInfos.at(0).WaveGoldAmount, SilverCoinData::RerollPrice);
}

TEST(GuidedBattle, ShiftsTheLayoutUntilTheFirstWave) {
    const auto heights = [] {
        return Vec2{TestGame::Find("GridPivot").AnchoredPosition().y,
                    TestGame::Find("TableView").AnchoredPosition().y};
    };
    // The veteran's game ends with the lambda, before the guided one is launched, so that two
    // games never share the static state.
    const Vec2 usual = [&heights] {
        const TestGame veteran;
        return heights();
    }();
    TutorialGame game;
    EXPECT_EQ(heights(), Vec2(-40, 250));
    // By step 9 the wave has begun and the layout must be back where a veteran has it.
    ASSERT_TRUE(game.player.PlayToStep(9));
    EXPECT_EQ(heights(), usual);
}

TEST(GuidedBattle, LightsLuckyForThreeSeconds) {
    TutorialGame game;
    ASSERT_TRUE(game.player.PlayToStep(6));
    // The two waits bracket the end of the light: still on at 2.7 seconds, gone at 4.2.
    game.RunFor(2.7F);
    EXPECT_TRUE(game.IsLit(CatOnGrid(Lucky).Root()));
    EXPECT_TRUE(game.IsShown("LuckyCaption"));
    game.RunFor(1.5F);
    EXPECT_FALSE(game.IsShown("LuckyCaption"));
    EXPECT_TRUE(game.IsLit(game.Find("GridButtons/StartWave")));
}

TEST(GuidedBattle, GoesOnWithoutALuckyCat) {
    TutorialGame game;
    MergeBothPairs(game);
    // Only Lucky is left on the table after the merges, so the front item is the cat that the next
    // step wants to light.
    OnTable().front()->Root().Destroy();
    ASSERT_TRUE(game.RunUntil([] { return TutorialGame::GuideStep() == 6; }, 1));
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("Spotlight"));
    EXPECT_TRUE(game.player.PlayToStep(9));
}

TEST(GuidedBattle, MergingStepWaitsForACatLiftedAtTheLastMoment) {
    TutorialGame game;
    MergeBothPairs(game);
    // Placing Lucky would complete the step. A single frame later the Dagger is lifted off the
    // grid, before the guide has moved on.
    HoldOver(game, *OnTable().front(), {3, 4});
    game.Release();
    game.Step();
    Lift(game, CatOnGrid(Dagger));
    // A cat released here goes back to the table, so the step has to stay at 4 until the hand has
    // returned it to the grid.
    game.GlideTo(OffTheBoard(), 1);
    game.Release();
    game.RunFor(1);
    EXPECT_EQ(game.GuideStep(), 4);
    EXPECT_THAT(KindsOnTable(), ElementsAre(Dagger));
    EXPECT_TRUE(game.player.PlayToStep(8));
}

TEST(GuidedBattle, HandAvoidsTheCellsThatThePlayerHasFilled) {
    TutorialGame game;
    // The first offer has three items. The player places one where he likes and the hand one more,
    // so only the Shield may remain; a hand that aimed at a taken cell would leave two.
    DragToCell(game, *OnTable().front(), {2, 4});
    ASSERT_TRUE(game.player.FollowOnce());
    EXPECT_THAT(KindsOnTable(), ElementsAre(Shield));
}

TEST(GuidedBattle, HandKeepsOutOfTheWayOfADrag) {
    TutorialGame game;
    ASSERT_TRUE(game.RunUntil(HandFollower::IsHandPressing, 2));
    Lift(game, *OnTable().front());
    // Gives the hand time to vanish. From then on it must stay away for as long as the item is
    // carried, and be back within 0.6 seconds of its release.
    game.RunFor(0.2F);
    EXPECT_FALSE(game.RunUntil(HandFollower::IsHandShown, 5));
    game.Release();
    EXPECT_TRUE(game.RunUntil(HandFollower::IsHandShown, 0.6F));
}

TEST(GuidedBattle, EveryoneFitsWhereverThePieceIsJoined) {
    // Each anchor joins the piece to the grid at another place, and so leaves other cells for the
    // cats that follow.
    for (const Vec2i& anchor : {Vec2i{0, 1}, {2, 1}, {3, 1}, {0, 5}, {1, 5}, {3, 5}}) {
        TutorialGame game;
        ASSERT_TRUE(game.player.PlayToStep(11));
        game.RunFor(0.5F);
        DragToCell(game, *OnTable().at(1), anchor);
        TapComplete(game);
        ASSERT_EQ(game.GuideStep(), 12);
        ASSERT_TRUE(game.player.PlayToStep(13));
        EXPECT_EQ(Grid().Cats().size(), 6U);
    }
}

// A piece dropped apart from the grid does not count, even when the player confirms it: the step
// stays at 11 and the hand shows the piece again.
TEST(GuidedBattle, PieceThatDoesNotJoinIsShownAgainAndBattleOnlyNudgesTheGuide) {
    TutorialGame game;
    ASSERT_TRUE(game.player.PlayToStep(11));
    game.RunFor(0.5F);
    DragToCell(game, *OnTable().at(1), {0, 6});
    TapComplete(game);
    EXPECT_EQ(game.GuideStep(), 11);
    ASSERT_TRUE(game.player.PlayToStep(12));

    game.RunFor(0.5F);
    game.Tap("LockedBattle");
    // The locked button starts no wave. It only sets off the guide's hint animation, and the grid
    // stays open.
    EXPECT_EQ(game.Find("GuidedBattle/Guide").Get<Animator>().CurrentState(), "Hint");
    EXPECT_TRUE(Instances::Instance->_GridPanelUI->IsOpen());
}

TEST(GuidedBattle, QuittingAtAnyStepLeavesAWorkingGame) {
    for (const int step : {0, 3, 4, 6, 8, 9, 11, 12, 14, 15}) {
        SCOPED_TRACE(step);
        TutorialGame game;
        ASSERT_TRUE(game.player.PlayToStep(step));
        // Keeps the store, so whatever was saved by this step meets a guide that begins again at
        // 0.
        game.Restart();
        EXPECT_EQ(game.GuideStep(), 0);
        EXPECT_TRUE(game.player.PlayToStep(Unguided));
    }
}

TEST(GuidedBattle, IsRepeatedWithItsGiftAfterAnEarlyWayHome) {
    TutorialGame game;
    ASSERT_TRUE(game.player.PlayToStep(8));
    // Out through the settings and back in from the menu. Each press needs its second, for the
    // next button to appear.
    for (const char* button : {"OpenSettings", "Settings/Home", "LeaveDialog/Leave", "MenuBand/Battle"}) {
        game.Tap(button);
        game.RunFor(1);
    }
    EXPECT_EQ(game.GuideStep(), 0);
    // The gift of 105 has been given twice.
    EXPECT_EQ(MoneyData::Amount(), 210);
    EXPECT_TRUE(game.player.PlayToStep(Unguided));
}

/// Presses and drags at random, mostly at the items, and hardly waits in between.
class Rascal {
public:
    Rascal(TutorialGame& game, unsigned seed) : _game(game), _dice(seed) {}

    // Zero to four deeds a call. Three in four glide to a second point, for 0.05 to 0.4 seconds,
    // and one in ten ends in a cancelled touch instead of a release.
    void Misbehave() {
        for (int deeds = Roll(5); deeds > 0; --deeds) {
            _game.Press(Aim());
            _game.Step(Roll(8));
            if (Roll(4) != 0) _game.GlideTo(Aim(), 0.05F * static_cast<float>(1 + Roll(8)));
            if (Roll(10) == 0)
                _game.CancelTouch();
            else
                _game.Release();
            _game.Step(Roll(20));
            // A press on an item can open its panel, which would cover the board for the next deed
            // and for the hand.
            CloseItemInfo();
        }
    }

private:
    // Takes the remainder of the raw generator instead of a standard distribution, whose results
    // differ between libraries, so a seed repeats the same run everywhere. `sides` must not be 0.
    int Roll(int sides) { return static_cast<int>(_dice() % static_cast<unsigned>(sides)); }
    float Share() { return static_cast<float>(Roll(1000)) / 1000; }

    /// Below the settings button and above the banner, which lead out of the game.
    Vec2 Aim() {
        const std::vector<Item*> items = Scenes::FindAll<Item>();
        const int kind = Roll(4);
        // Half of the aims go for an item. With none in the scene they fall through to the wide
        // area below, as kind 3 does.
        if (kind < 2 && !items.empty()) return GripOf(*items.at(Roll(static_cast<int>(items.size()))));
        const Vec2 spot{Share(), Share()};
        const Box area = kind == 2 ? Box{{0.15F, 0.38F}, {0.85F, 0.75F}} : Box{{0, 0.05F}, {1, 0.9F}};
        return area.At(spot) * Screen::Size();
    }

    void CloseItemInfo() {
        if (ItemInfoPanelUI::Instance->IsOpen()) ItemInfoPanelUI::Instance->Close();
    }

    TutorialGame& _game;
    std::mt19937 _dice;
};

TEST(GuidedBattle, CanBeFinishedHoweverThePlayerMisbehavesBetweenTheHints) {
    // The turns are seed % 20 + 1 at most: one for seed 20, twenty for seed 19.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        TutorialGame game{{.saved = {}, .seed = seed}};
        Rascal rascal{game, seed};
        // Each gives up at another point, and follows the hand from whatever mess it has made by then.
        for (unsigned turn = 0; turn <= seed % 20 && game.GuideStep() < Unguided; ++turn) {
            game.player.FollowOnce();
            // Step 9 has no gesture to follow, so it is played through before the next mischief.
            if (game.GuideStep() == 9) {
                ASSERT_TRUE(game.player.PlayToStep(10));
            }
            rascal.Misbehave();
        }
        ASSERT_TRUE(game.player.PlayToStep(Unguided)) << "stuck at step " << game.GuideStep();
    }
}

}  // namespace

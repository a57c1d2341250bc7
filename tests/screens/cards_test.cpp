/*
 * Opens card offers in a battle and checks which cards are dealt, what a choice pays and when the
 * battle goes on. SilverDeck swaps in nine cards that can be told apart by their silver, and
 * FillBar earns enough experience for one offer. A test then notes the amounts on offer, taps a
 * card or one of the rewarded buttons, and compares the silver afterwards. An offer pauses the
 * battle and closes with a delay, so the waits between taps matter. The last tests check card
 * texts and deck validation without playing a battle.
 */
#include "balance/place.h"
#include "content/hud/card_faces.h"
#include "core/data/silver_coin_data.h"
#include "core/events_manager.h"
#include "core/run/xp_manager.h"
#include "screens/cards/card.h"
#include "screens/cards/cards_panel.h"
#include "screens/quiet_wave.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using enum CardCategoryType;
using testing::HasSubstr;

/// Three cards a category, each paying its own amount of silver.
GameOptions SilverDeck(float chanceOfA = 30, float chanceOfB = 30) {
    return {.tune = [=](Balance& balance) {
        // C has no record of its own, since it is what remains when both A and B miss.
        balance.cards = {.Chances = {{A, chanceOfA}, {B, chanceOfB}}, .Cards = {}};
        // Doubled before each use, so the cards pay 2, 4, 8 for A, 16, 32, 64 for B and 128, 256,
        // 512 for C. No two cards or sets of cards pay the same sum, so a total shows exactly what
        // was granted.
        int silver = 1;
        for (const auto category : {A, A, A, B, B, B, C, C, C})
            balance.cards.Cards.push_back(
                {.Category = category, .Type = CardType::Gold, .GoldAmount = silver *= 2});
    }};
}

// Reads the panel's slot afresh on each call, so copy out an amount before the next deal replaces
// it. Slots count from 0 while the buttons count from 1: slot 1 is Card2.
const CardInfo& Offered(int slot) { return TestGame::The<CardsPanel>()._listOfCards[slot]->Info(); }

void FillBar(QuietWave& game) {
    XpManager::Add(1);
    game.Settle();
}

TEST(Cards, AChoicePaysOnceAndTheBattleResumesAMomentLater) {
    QuietWave game{SilverDeck()};
    FillBar(game);
    EXPECT_TRUE(game.IsPaused());
    const float expected = SilverCoinData::Amount + static_cast<float>(Offered(1).GoldAmount);

    // Only the first of these taps may pay. The others land while the offer is closing.
    game.DoubleTap("Card2");
    game.Tap("Card3");
    game.Tap("TakeAll");
    // Brackets the closing delay: still paused after 0.3, running again by 0.6.
    game.RunFor(0.3F);
    EXPECT_TRUE(game.IsPaused());
    game.RunFor(0.3F);
    EXPECT_FALSE(game.IsPaused());
    EXPECT_FALSE(game.IsShown("CardsOffer"));
    EXPECT_FALSE(Scenes::IsSuspended());
    EXPECT_EQ(SilverCoinData::Amount, expected);
}

// With both chances at 100 the result is A, so A's roll settles the matter before B's is looked
// at. With 0 and 100 it is B, and with 0 and 0 it is C.
TEST(Cards, AIsRolledBeforeBAndNoCardIsOfferedTwice) {
    for (const auto& [chanceOfA, chanceOfB, category] :
         {std::tuple{100.0F, 100.0F, A}, {0.0F, 100.0F, B}, {0.0F, 0.0F, C}}) {
        QuietWave game{SilverDeck(chanceOfA, chanceOfB)};
        // Dealing is random, so one good offer would prove little.
        for (int offer = 0; offer < 10; ++offer) {
            game.The<CardsPanel>().Open();
            std::set<int> cards;
            for (int slot = 0; slot < 3; ++slot) {
                EXPECT_EQ(Offered(slot).Category, category);
                cards.insert(Offered(slot).GoldAmount);
            }
            // Amounts are unique in this deck, so three different amounts mean three different
            // cards.
            EXPECT_EQ(cards.size(), 3);
        }
    }
}

TEST(Cards, EveryFillGetsItsOwnOffer) {
    QuietWave game{SilverDeck()};
    int deals = 0;
    EventsManager::OnCardPanelOpen.Add(&game.The<CardsPanel>(), [&] { ++deals; });
    FillBar(game);
    // Comes while the first offer is still open, so it has to wait its turn.
    FillBar(game);
    EXPECT_EQ(deals, 1) << "the open offer was replaced";

    game.Tap("Card1");
    FillBar(game);  // While the first offer is closing.
    // Two offers are still owed, one from the fill during the open offer and one from the fill
    // during its closing. Each choice must bring up the next, until three have been dealt for
    // three fills.
    for (const int offer : {2, 3}) {
        EXPECT_EQ(deals, offer);
        EXPECT_TRUE(game.IsPaused());
        game.Tap("Card1");
        game.RunFor(1.5F);
    }
    EXPECT_EQ(deals, 3);
    EXPECT_FALSE(game.IsPaused());
}

TEST(Cards, AnOfferCutShortByTheWavesEndComesBackWithTheNextWave) {
    QuietWave game{SilverDeck()};
    FillBar(game);
    // Takes the offer away before a card was chosen, so it stays owed.
    EventsManager::FireOnWaveEnd();
    game.Settle();
    EXPECT_FALSE(game.IsShown("CardsOffer"));
    EXPECT_FALSE(game.IsPaused()) << "game time runs in the grid phase after a wave";

    EventsManager::FireOnWaveStart(2);
    game.Settle();
    EXPECT_TRUE(game.IsPaused());
    // A single choice settles the debt, and no second offer may follow.
    game.Tap("Card1");
    game.Settle();
    EXPECT_FALSE(game.IsShown("CardsOffer"));
}

TEST(Cards, TheDelayedCloseDoesNotResumeTheBattleBehindTheSettings) {
    QuietWave game;
    // Starts the panel's delayed close, which then runs out while the settings hold the pause.
    EventsManager::FireOnWaveEnd();
    game.Tap("OpenSettings");
    game.Settle();
    EXPECT_TRUE(game.IsPaused());
}

TEST(Cards, TakeAllGrantsAllThreeThriceABattle) {
    QuietWave game{SilverDeck()};
    for (int left = 3; left > 0; --left) {
        FillBar(game);
        // The count is read before the button is used, so it goes 3, 2, 1.
        EXPECT_THAT(game.Words("TakeAllGroup"),
                    HasSubstr(fmt::format("Ramaining time<br><color=#65B300>{}/3", left)));
        const int silver = Offered(0).GoldAmount + Offered(1).GoldAmount + Offered(2).GoldAmount;
        const float expected = SilverCoinData::Amount + static_cast<float>(silver);

        game.WatchAd("TakeAll");
        // A card tapped after everything was granted must add nothing to the sum of the three.
        game.Tap("Card1");
        // This close takes longer than the one after a single choice: still paused at 1.5, running
        // by 1.8.
        game.RunFor(1.5F);
        EXPECT_TRUE(game.IsPaused());
        game.RunFor(0.3F);
        EXPECT_FALSE(game.IsPaused());
        EXPECT_EQ(SilverCoinData::Amount, expected);
    }
    FillBar(game);
    EXPECT_FALSE(game.IsShown("TakeAll"));
}

TEST(Cards, RerollDealsAnewTenTimesABattleAndOwesNoFurtherOffer) {
    QuietWave game{SilverDeck()};
    game.frameTime = 0.05F;
    FillBar(game);
    std::set<int> seen;
    for (int left = 10; left > 0; --left) {
        EXPECT_THAT(game.Words("RerollCardsGroup"), HasSubstr(fmt::format(">{}/10", left)));
        game.WatchAd("RerollCards");
        seen.insert(Offered(0).GoldAmount);
    }
    // A reroll may repeat the card in the first slot, so ten of them need to show only two
    // different amounts.
    EXPECT_GT(seen.size(), 1);
    EXPECT_FALSE(game.IsShown("RerollCards"));

    game.Settle();
    // One choice has to end it: had the rerolls counted as extra offers, another would open here
    // and keep the pause.
    game.Tap("Card1");
    game.Settle();
    EXPECT_FALSE(game.IsPaused());
}

TEST(Cards, TheExplanationStandsInForTheButtonsUntilTheFirstChoice) {
    // Clears the flag that the veteran's save would otherwise bring, so the first offer is the
    // explained one.
    QuietWave game{{.saved = VeteranSave(1, {{"IsSkillTutorialComplete", 0}})}};
    const auto& panel = game.The<CardsPanel>();
    for (const bool isFirst : {true, false}) {
        FillBar(game);
        EXPECT_EQ(panel._tutorialIMG->IsShown(), isFirst);
        EXPECT_EQ(panel._rewardedButtons->IsShown(), !isFirst);
        game.Tap("Card1");
        game.Settle();
    }
}

TEST(Cards, TheTextIsMadeFromTheNumbers) {
    TestEngine engine;
    // The text gives the change from 1 in percent: 1.15 becomes +15% and 0.925 becomes -7.5%. The
    // angle brackets of the surrounding tags pin both ends, so +15.0% would not match.
    EXPECT_THAT(WithFace({.Type = CardType::AllDamage, .AllDamage = 1.15F}).Description, HasSubstr(">+15%<"));
    EXPECT_THAT(WithFace({.Type = CardType::MonsterMoveSpeed, .MonsterMoveSpeed = 0.925F}).Description,
                HasSubstr(">-7.5%<"));
}

TEST(Cards, ADeckThatCannotBeDealtOrDoesNothingIsRefused) {
    // Each entry breaks a valid deck in one way and names the part of the message that must point
    // to it. Indexes count from 0, so Cards[2] is the last card of A.
    const std::vector<std::pair<void (*)(CardSettings&), std::string>> breaches{
        {[](CardSettings& deck) { deck.Cards.pop_back(); }, "three cards of category C"},
        {[](CardSettings& deck) { deck.Chances.pop_back(); }, "no record for B"},
        {[](CardSettings& deck) {
             // A already has a record, so this makes two.
             deck.Chances.push_back({A, 5});
         },
         "lists A twice"},
        {[](CardSettings& deck) { deck.Chances[1].Chance = 101; }, "Chances[1].Chance"},
        {[](CardSettings& deck) { deck.Cards[2].Type = CardType::XpGain; }, "XpGain, which has no effect"},
        {[](CardSettings& deck) { deck.Cards[2].GoldAmount = 0; }, "Cards[2].GoldAmount"},
        {[](CardSettings& deck) {
             // A factor of 1.1 would make the monsters 10% faster.
             deck.Cards[2] = {.Type = CardType::MonsterMoveSpeed, .MonsterMoveSpeed = 1.1F};
         },
         "Cards[2].MonsterMoveSpeed"},
    };
    for (const auto& [breach, message] : breaches) {
        // Starts over for each breach, so that an earlier one cannot cause the message.
        Balance balance = ShippedBalance();
        SilverDeck().tune(balance);
        breach(balance.cards);
        EXPECT_THAT([&] { CheckBalance(balance); },
                    testing::ThrowsMessage<BalanceError>(AllOf(HasSubstr("cards.json"), HasSubstr(message))));
    }
}

}  // namespace

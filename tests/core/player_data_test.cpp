/*
 * Checks what is stored for the player and the rules for reading it back: levels, chests, cats,
 * tutorial flags, gold and settings. Each test seeds or changes stored values, through the data
 * classes or directly, and then asks those classes for the result. The stored keys and numbers
 * must stay readable for existing saves, so they are pinned literally, and values out of range are
 * fed in to see where they settle. The last test joins the talent tree's wallet to the same gold
 * that the rest of the game spends.
 */
#include "battle/base/base.h"
#include "core/data/cats_data.h"
#include "core/data/level_data.h"
#include "core/data/money_data.h"
#include "core/data/sound_data.h"
#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "platform/storage/preferences.h"
#include "screens/cats/cats_panel_ui.h"
#include "skill_tree/currency_balance.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace {

using enum ItemType;

TEST(PlayerData, KeepsTheKeysThatSavesAreWrittenIn) {
    TestEngine engine;
    LevelData::LevelUp();
    LevelData::AddAttemptToSpecificLevel(3);
    LevelData::GetChestGift(1);
    LevelData::GetChestGift50(2);
    LevelData::GetChestGift100(3);
    CatsData::LevelUpItem(Monashka);
    CatsData::AddCard(Zeus, 4);
    CatsData::CatCreated(Axe, 2);
    TutorialData::ItemCreated(Cell_1X2, 1);
    TutorialData::SetIsComplete(true);
    TutorialData::SetIsSkillComplete(false);
    MoneyData::Add(2.5F);
    SoundData::SetHaptic(false);
    // The values are compared after a relaunch, so a change that lived only in memory would not be
    // found.
    engine.Relaunch();

    // The whole store is compared, so a renamed key fails and so does an extra one. Changing a key
    // here would cut players off from what they saved under it. For the chests, 2 means opened.
    const PreferenceValues expected{{"Level", 2},
                                    {"AvaibleLevel", 2},
                                    {"AttemptCountOfSpecificLevel3", 1},
                                    {"LevelClearance 1", 2},
                                    {"LevelClearance50 2", 2},
                                    {"LevelClearance100 3", 2},
                                    {"ItemLevelMonashka", 2},
                                    {"ItemCardAmountZeus", 4},
                                    {"IsCatCreatedAxe2", 1},
                                    {"ItemCreated Cell_1X2 1", 1},
                                    {"TutorialComplete", 1},
                                    {"IsSkillTutorialComplete", 0},
                                    {"MoneyAmount", 2.5F},
                                    {"Haptic", 0}};
    EXPECT_EQ(engine.save.values, expected);
}

TEST(PlayerData, AFlagIsSetOnlyByExactlyOne) {
    // The stored 2 and -1 both read as off. The flags asked for below have nothing stored and fall
    // back to defaults of their own, which are on for sound and the talent tree and off for the
    // item save.
    const TestEngine engine{{.saved = {{"Music", 2}, {"IsCollectionComplete", -1}}}};
    EXPECT_FALSE(SoundData::Music());
    EXPECT_FALSE(TutorialData::IsCollectionComplete());
    EXPECT_TRUE(SoundData::Sound());
    EXPECT_TRUE(TutorialData::IsTalentTreeComplete());
    EXPECT_FALSE(TutorialData::IsItemSaveComplete());
}

TEST(PlayerData, ReplayingALevelNeverLocksALaterOne) {
    const TestEngine engine{{.saved = {{"Level", 3}, {"AvaibleLevel", 5}}}};
    LevelData::LevelUp();
    // Level rises from 3 to 4, while the furthest open level stays at 5 instead of being drawn
    // back to the level played.
    EXPECT_EQ(std::pair(LevelData::Level(), LevelData::AvaibleLevel()), std::pair(4, 5));
}

TEST(PlayerData, ChestsAreEarnedByTheHealthLeftAndStayOpened) {
    const TestGame game;
    // Sets the health left as a share of the full health and records a win on level 2. Each chest
    // reads 0 for not earned, 1 for earned and 2 for opened.
    const auto chestsAfterWin = [](float health) {
        Base::Instance->Health = Base::Instance->FullHealth * health;
        LevelData::SetLevelClearance(2);
        return std::tuple{LevelData::GetLevelClearance(2), LevelData::GetLevelClearance50(2),
                          LevelData::GetLevelClearance100(2)};
    };
    EXPECT_EQ(chestsAfterWin(0.49F), std::tuple(1, 0, 0));
    // The limit of one half is inclusive: 0.49 earns only the first chest and 0.5 the second as
    // well. The third needs full health, as 0.99 falls short.
    EXPECT_EQ(chestsAfterWin(0.5F), std::tuple(1, 1, 0));
    LevelData::GetChestGift50(2);
    // The opened chest stays at 2 through further wins. Falling back to 1 would let it be
    // collected again.
    EXPECT_EQ(chestsAfterWin(0.99F), std::tuple(1, 2, 0));
    EXPECT_EQ(chestsAfterWin(1), std::tuple(1, 2, 1));
}

TEST(PlayerData, ACardLevelOutsideThePriceListPaysTheNearestPrice) {
    const TestGame game;
    TestGame::The<CatsPanelUI>()._catsUpgradeCardCost = {10, 20, 30};
    // Levels count from 1, so level 2 pays the second price, 20. Level 5 is past the end and pays
    // the last, 30, while 0 and -4 pay the first, 10.
    for (const auto& [stored, price] : {std::pair{2, 20}, {5, 30}, {0, 10}, {-4, 10}}) {
        Preferences::SetInt("ItemLevelArcher", stored);
        EXPECT_EQ(CatsData::GetItemCost(Archer), price) << stored;
    }
    // The store still holds -4 from the last round, and it is read as level 1.
    EXPECT_EQ(CatsData::GetItemLevel(Archer), 1);
}

TEST(PlayerData, AnUpgradeNeedsBothTheGoldAndTheCards) {
    const TestGame game;
    MoneyData::SetAmount(static_cast<float>(CatsData::GetItemCost(Sniper)));
    // The gold is exact and the cards are one short. The steps below add the missing card and then
    // take away one gold, so each condition is seen to fail while the other is met.
    CatsData::AddCard(Sniper, CatsData::GetCardAmountToUpgrade(Sniper) - 1);
    EXPECT_FALSE(CatsData::AnyCatToUpgrade());
    CatsData::AddCard(Sniper, 1);
    EXPECT_TRUE(CatsData::AnyCatToUpgrade());
    MoneyData::Spend(1);
    EXPECT_FALSE(CatsData::AnyCatToUpgrade());
}

TEST(PlayerData, ACollectionGiftIsGivenOnce) {
    const TestEngine engine;
    CatsData::CatCreated(Sniper, 4);
    EXPECT_TRUE(CatsData::IsAnyGiftToCollect());
    CatsData::GiftGetted(Sniper, 4);
    // Creating the same cat again must not bring the gift back, nor lock the cat.
    CatsData::CatCreated(Sniper, 4);
    EXPECT_FALSE(CatsData::IsAnyGiftToCollect());
    EXPECT_FALSE(CatsData::IsCatLocked(Sniper, 4));
}

TEST(PlayerData, TheTalentTreeSpendsTheStoredGoldAndBothSidesHearOfIt) {
    const TestGame game{{.saved = VeteranSave(1, {{"MoneyAmount", 50.0F}})}};
    // The tree's view of the gold. It must start from the stored 50 and hold no amount of its own.
    auto& wallet = *SkillTree::ICurrencyBalance::CoinBalance;
    Tracked listener;
    std::string heard;
    wallet.OnUpdate.Add(&listener, [&] { heard += "tree "; });
    EventsManager::OnCoinChange.Add(&listener, [&] { heard += "hub "; });

    wallet.Spend(20);
    // One spending reaches both sides once, and the game's own listeners hear of it before the
    // tree's.
    EXPECT_EQ(heard, "hub tree ");
    // 50 less 20 leaves 30, and a price equal to the whole balance can still be paid.
    EXPECT_TRUE(wallet.CanAfford(30));
    EXPECT_FALSE(wallet.CanAfford(31));
}

}  // namespace

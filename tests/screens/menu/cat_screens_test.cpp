/*
 * Checks the roster, the page of a single cat and the item info against a small set of round
 * numbers. SetNumbers puts those into the balance, a save sets the levels and the purse, and the
 * tests open a page and compare its visible lines in order. Upgrades are followed from the tap
 * through the texts to the saved data. The last tests turn to the price checks and to the shipped
 * tables, which must agree with what the item info works out.
 */
#include "balance/place.h"
#include "content/cats/cat_looks.h"
#include "core/data/cats_data.h"
#include "core/data/money_data.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/adaptation/text_with_underlay.h"
#include "screens/cats/cat_card_ui.h"
#include "screens/cats/cats_info_panel_ui.h"
#include "screens/cats/item_info_panel_ui.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// Looks the page up on every call, since tests build one game after another and a kept reference
// would belong to an earlier one.
CatsInfoPanelUI& Page() { return *CatsInfoPanelUI::Instance; }

void SetNumbers(Balance& balance) {
    // Leaving card level 1 costs 5 cards and 100 gold, leaving level 2 costs 8 and 250.
    balance.upgrades = {.cards = {5, 8}, .gold = {100, 250}};
    for (auto& cat : balance.cats) {
        // One value for each merge level. Speed and range are set for the first level only, as the
        // item info derives the others from it.
        cat.Stats.Damage = {10, 20, 40.5F, 80};
        cat.Stats.AttackSpeed[0] = 1.6F;
        cat.Stats.Range[0] = 3;
    }
    // Gains by card level: a cat with 10 damage has 12 at level 2, and the next upgrade adds 3.
    for (auto& cat : balance.heroes.damageUpdates) cat.updates = {2, 3};
    balance.heroes.heal = {.amounts = {6, 12, 24, 48}, .periods = {4, 4, 4, 4}, .updates = {1}};
    balance.heroes.shield = {.amounts = {7, 14, 27, 56}, .periods = {5, 5, 5, 5}, .updates = {4}};
    balance.heroes.gold = {.amounts = {3, 6, 9, 12}, .updates = {2}};
}

void OpenPage(TestGame& game, ItemType type) {
    // An open page has to go first, so that the tab and the cards can be tapped.
    if (Page().IsOpen()) game.Tap("Cat page/Close");
    game.Tap("Cats tab");
    game.Tap(CatName(type) + " card");
    game.RunFor(0.3F);
}

/// What the column that holds `anyLine` shows, from top to bottom.
Lines ShownLines(const Ref<Text>& anyLine) {
    Lines lines;
    // Lines that do not apply to a role are hidden rather than removed, so only those on show are
    // collected.
    for (const Text* line : anyLine->Object().Parent()->FindAll<Text>())
        if (line->Object().IsShown()) lines.push_back(line->text);
    return lines;
}

TEST(CatScreens, AnUpgradeChargesOnceRefreshesTheRosterAndLasts) {
    TestGame game{
        {.saved = VeteranSave(1, {{"MoneyAmount", 100.0F}, {"ItemCardAmountAxe", 5}}), .tune = SetNumbers}};
    OpenPage(game, ItemType::Axe);
    // Held across the upgrade to check that the card behind the page is refreshed without being
    // opened again.
    const auto& card = game.Find(CatName(ItemType::Axe) + " card").Get<CatCardUI>();
    EXPECT_TRUE(card._alertIcon->IsShown());
    EXPECT_EQ(Page()._cardAmountText->text, "5/5");
    EXPECT_FALSE(Page()._upgradeBtnFade->Object().IsShown());

    // Spends exactly what the save holds, 100 gold and 5 cards. The next price of 250 is then out
    // of reach, so the button fades and the alert goes out.
    game.Tap("Cat page/Upgrade");
    EXPECT_EQ(Page()._upgradeCostText->text, "<sprite=0>250");
    EXPECT_TRUE(Page()._upgradeBtnFade->Object().IsShown());
    EXPECT_EQ(card._levelText->text, "LVL 2");
    EXPECT_EQ(card._cardAmountTextU->text, "0/8");
    EXPECT_FALSE(card._alertIcon->IsShown());

    // Loads everything again, so the values below can only come from what was saved.
    game.Restart();
    EXPECT_EQ(MoneyData::Amount(), 0);
    EXPECT_EQ(CatsData::GetCardAmount(ItemType::Axe), 0);
    EXPECT_EQ(CatsData::GetItemLevel(ItemType::Axe), 2);
}

TEST(CatScreens, AnUpgradeShortOfGoldOrCardsOnlyBuzzes) {
    // Each case is short by one in a single currency: 99 of 100 gold, then 4 of 5 cards.
    for (const auto& [gold, cards] : {std::pair{99.0F, 5}, std::pair{100.0F, 4}}) {
        TestGame game{{.saved = VeteranSave(1, {{"MoneyAmount", gold}, {"ItemCardAmountAxe", cards}}),
                       .tune = SetNumbers}};
        OpenPage(game, ItemType::Axe);
        game.Tap("Cat page/Upgrade");
        EXPECT_EQ(game.audio.TimesPlayed("upgrade_unavaible"), 1);
        EXPECT_EQ(MoneyData::Amount(), gold);
        EXPECT_EQ(CatsData::GetCardAmount(ItemType::Axe), cards);
        EXPECT_EQ(CatsData::GetItemLevel(ItemType::Axe), 1);
    }
}

TEST(CatScreens, ThePageShowsTheLinesOfEachRoleWithTheNextGain) {
    TestGame game{{.saved = VeteranSave(1, {{"ItemLevelArcher", 2}}), .tune = SetNumbers}};
    // The archer is at card level 2, so it shows 10 + 2 = 12 and a next gain of 3. The others are
    // at level 1 and show their base value with the first gain. Shield, heal and coins have lines
    // of their own in place of damage and range.
    const std::pair<ItemType, Lines> cases[]{
        {ItemType::Archer, {"Damage     12 + <color=#3eb300>3", "Range     3", "Speed     1.6s"}},
        {ItemType::Shield, {"Shield     7 + <color=#3eb300>4", "Speed     5s"}},
        {ItemType::Monashka, {"Heal     6 + <color=#3eb300>1", "Speed     4s"}},
        {ItemType::Lucky, {"Coins     3 + <color=#3eb300>2", "Speed     EachWave"}},
        {ItemType::Axe, {"Damage     10 + <color=#3eb300>2", "Range     3", "Speed     1.6s"}}};
    // All roles share one page, so lines or abilities left over from the cat before would show up
    // here.
    for (const auto& [type, lines] : cases) {
        OpenPage(game, type);
        EXPECT_EQ(Page()._nameText->text, CatName(type));
        EXPECT_EQ(ShownLines(Page()._speedText), lines);
        for (const CatsPanelInfo& cat : Page()._catsInfo)
            EXPECT_EQ(cat.Abilities->IsShown(), cat.Type == type);
    }
}

TEST(CatScreens, AMarkLightsEveryFiveCardLevels) {
    TestGame game{
        {.saved = VeteranSave(
             1,
             {{"ItemLevelArcher", 15}, {"ItemLevelAxe", 14}, {"ItemLevelSpear", 5}, {"ItemLevelLucky", 4}})}};
    // Whole fives count: 15 gives 3 marks, 14 gives 2, 5 gives 1 and 4 gives none.
    for (const auto& [type, marks] : {std::pair{ItemType::Archer, 3}, std::pair{ItemType::Axe, 2},
                                      std::pair{ItemType::Spear, 1}, std::pair{ItemType::Lucky, 0}}) {
        OpenPage(game, type);
        EXPECT_EQ(std::ranges::count_if(Page()._skillsSelectedList,
                                        [](const auto& mark) { return mark->IsShown(); }),
                  marks);
    }
}

TEST(CatScreens, ZeusAndTheSniperJoinTheRosterOnceTheirChaptersWereTried) {
    for (const int level : {1, 2, 3}) {
        TestGame game{{.saved = VeteranSave(level)}};
        game.Tap("Cats tab");
        EXPECT_EQ(game.IsShown("Zeus card"), level >= 2);
        EXPECT_EQ(game.IsShown("Sniper card"), level >= 3);
    }
}

TEST(CatScreens, TheItemInfoScalesEachRoleToTheMergeLevelAndMarksTheItemsOwn) {
    TestGame game{{.tune = SetNumbers}};
    ItemInfoPanelUI& info = *ItemInfoPanelUI::Instance;
    // The third column stands for merge level 3, two steps above the first. Range grows by 1.1 a
    // step, 3 x 1.21 = 3.63, and times shrink by 0.9, 1.6 x 0.81 = 1.296, shown as 1.3. Shield and
    // heal take their third amount and grow it as well, 27 x 1.21 = 32.67 and 24 x 1.21 = 29.04,
    // while damage and coins are shown as listed.
    const std::pair<ItemType, Lines> thirdColumns[]{
        {ItemType::Spear, {"Damage       40.5", "Range            3.63", "Speed            1.3s"}},
        {ItemType::Shield, {"Shield           32.67", "Speed           4.05s"}},
        {ItemType::Monashka, {"Heal             29.04", "Speed         3.24"}},
        {ItemType::Lucky, {"Coins             9", "Speed      EachWave"}}};
    int level = 0;
    for (const auto& [type, lines] : thirdColumns) {
        // The level rises with each case, from Spear at 1 to Lucky at 4, so the mark in the third
        // column may light only for Monashka.
        info.Open(type, ++level);
        game.RunFor(0.3F);
        EXPECT_EQ(ShownLines(info._speedText[2]), lines);
        EXPECT_EQ(info._nameTU[2]->text_1->text, CatName(type));
        EXPECT_EQ(info._levelText[2]->text_1->text, "LVL 3");
        EXPECT_EQ(info._currenttlyHave[2]->IsShown(), level == 3);
        game.Tap("Item info/Close");
        EXPECT_FALSE(info.IsOpen());
    }
}

TEST(CatScreens, PricesThatCannotBeChargedAreRefusedByName) {
    const auto refuses = [](const char* field) {
        return testing::ThrowsMessage<BalanceError>(testing::HasSubstr(field));
    };
    // A price of zero is refused with its index, and an empty list by the name of the list.
    EXPECT_THAT([] { CheckUpgrades({.cards = {5, 0}, .gold = {1}}); }, refuses("Cards[1]"));
    EXPECT_THAT([] { CheckUpgrades({.cards = {5}, .gold = {}}); }, refuses("Gold"));
}

// The item info works these out from level 1 instead of reading them, so the files have to follow it.
TEST(CatScreens, TheShippedRangesAndSpeedsAreThoseThatTheItemInfoShows) {
    const auto expectSteps = [](const std::vector<float>& values, float factor, std::string_view what) {
        // Starts from the first entry, so the list must not be empty.
        float shown = values[0];
        for (const float value : values) {
            // Leaves room for table values rounded to two decimals: 1.6 x 0.729 = 1.1664 may be
            // listed as 1.17. The running value itself is not rounded, so such errors do not add
            // up.
            EXPECT_NEAR(value, shown, 0.006F) << what;
            shown *= factor;
        }
    };
    for (const auto& cat : ShippedBalance().cats) {
        expectSteps(cat.Stats.Range, 1.1F, NameOf(cat.Type));
        expectSteps(cat.Stats.AttackSpeed, 0.9F, NameOf(cat.Type));
    }
    // Healing and shielding keep their periods in tables of their own, which must shrink by the
    // same factor as attack speed.
    expectSteps(ShippedBalance().heroes.heal.periods, 0.9F, "heal");
    expectSteps(ShippedBalance().heroes.shield.periods, 0.9F, "shield");
}

}  // namespace

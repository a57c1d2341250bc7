/*
 * Buys talents and checks what follows: the gold left, the stored record, the health and healing
 * of the base in battle, and the gates that hold rows back. Each test builds its own game from a
 * save with a chosen level, gold and record, then either taps through the screen with TryToBuy or
 * calls Unlock on a node directly. Results are read back from shared state such as MoneyData,
 * Preferences and Base::Instance.
 */
#include "battle/base/base.h"
#include "core/data/money_data.h"
#include "core/events_manager.h"
#include "core/run/cards_bonus_result.h"
#include "platform/storage/preferences.h"
#include "skill_tree/level_gates.h"
#include "skill_tree/talent_game.h"
#include "skill_tree/unlock_conditions.h"

#include <gmock/gmock.h>

namespace {

using Places = std::set<NodePlace>;

// Levels count from 1 and the list from 0, so level 2 reads index 1.
float LevelHealth(const TestGame& game, int level) { return game.balance.levels.at(level - 1).BaseHealth; }

TEST(TalentPurchase, SurvivesARestartAndStrengthensTheBase) {
    TalentGame game{{.level = 2, .gold = 600}};
    game.OpenTab();
    for (const int row : {1, 2, 3}) game.TryToBuy(row);
    game.TryToBuy(3, 2);
    EXPECT_EQ(MoneyData::Amount(), 50);

    game.Restart();
    EXPECT_EQ(game.Bought(), (Places{{1, 1}, {2, 1}, {3, 1}, {3, 2}}));
    EXPECT_EQ(MoneyData::Amount(), 50);

    game.Tap("Battle");
    const float fullHealth = LevelHealth(game, 2) + 30;
    EXPECT_EQ(Base::Instance->FullHealth, fullHealth);
    EXPECT_EQ(Base::Instance->Health, fullHealth);

    EventsManager::FireOnWaveStart(1);
    Base::Instance->GetDamage(20);
    // Stopping at the first heal fixes the phase of the rhythm, so the next 2.5 seconds hold two
    // more heals of 2, three in all.
    ASSERT_TRUE(game.RunUntil([&] { return Base::Instance->Health > fullHealth - 20; }, 1.5F));
    game.RunFor(2.5F);
    EXPECT_EQ(Base::Instance->Health, fullHealth - 20 + 3 * 2);
}

TEST(TalentPurchase, CountsInTheVeryNextBattleAndOnlyOnce) {
    TalentGame game{{.level = 2, .record = TalentGame::RecordUpTo(1, 7)}};
    game.OpenTab();
    game.TryToBuy(2);
    game.Tap("Battle tab");
    game.RunFor(0.5F);
    game.Tap("Battle");
    const float fullHealth = LevelHealth(game, 2) + 20;
    EXPECT_EQ(Base::Instance->FullHealth, fullHealth);

    CardsBonusResult::MaxHp = 2;
    // The card doubles the maximum on top of the talents, and the wave start and the revival that
    // follow must not add the 20 again. The reload further down drops the doubling and keeps the
    // talents.
    Base::Instance->AddMaxHp();
    EventsManager::FireOnWaveStart(2);
    EventsManager::FireOnRevive();
    game.RunFor(1);
    EXPECT_EQ(Base::Instance->FullHealth, fullHealth * 2);

    Scenes::Load(Scenes::CurrentName());
    game.RunFor(0.5F);
    EXPECT_EQ(Base::Instance->FullHealth, fullHealth);
}

TEST(TalentPurchase, IsStoredAtOnceAsOneCompactRecord) {
    TalentGame game{{.rows = 2}};
    EXPECT_FALSE(Preferences::Has("skilltree"));
    game.Node(1).Unlock();

    EXPECT_EQ(std::get<std::string>(game.save.values.at("skilltree")),
              R"({"Nodes":[{"NodeNumber":1,"BranchNumber":1,"IsUnlocked":true},)"
              R"({"NodeNumber":1,"BranchNumber":2,"IsUnlocked":false}]})");
    EXPECT_EQ(std::get<std::string>(game.save.values.at("keys")), "skilltree");
    EXPECT_EQ(std::get<float>(game.save.values.at("MoneyAmount")), 9900);
}

TEST(TalentPurchase, IsRefusedWithoutCharge) {
    // Each case leaves a single obstacle: where gold is not the reason, the default 10000 covers
    // the price. For node 6, 2 the trunk of row 6 is bought but the side talent of row 3 is
    // missing.
    const struct {
        const char* reason;
        TalentOptions options;
        NodePlace node;
    } cases[]{
        {"bought already", {.record = TalentGame::RecordUpTo(1, 7)}, {1, 1}},
        {"too little gold", {.gold = 99}, {1, 1}},
        {"the row below is not bought", {}, {2, 1}},
        {"the row's trunk is not bought", {.record = TalentGame::RecordUpTo(2, 7)}, {3, 2}},
        {"the side talent below is not bought", {.record = TalentGame::RecordUpTo(6, 7)}, {6, 2}},
        {"the gate is closed", {.level = 1}, {1, 1}},
    };
    for (const auto& [reason, options, node] : cases) {
        TalentGame game{options};
        const Places before = game.Bought();
        game.Node(node.first, node.second).Unlock();
        EXPECT_EQ(game.Bought(), before) << reason;
        EXPECT_EQ(MoneyData::Amount(), options.gold) << reason;
    }
}

TEST(TalentPurchase, SidePricesRiseOverTheWholeTree) {
    TalentGame game{{.rows = 9}};
    std::vector<int> prices;
    for (const auto* node : game.Tree().GetAllNodes())
        prices.push_back(node->Object().Get<SkillTree::UnlockConditions::CoinCondition>().Cost);
    EXPECT_THAT(prices, testing::ElementsAre(100, 100, 100, 250, 100, 100, 100, 400, 100, 100, 100, 550));
}

TEST(TalentGates, CloseFullGroupsOfRowsByLevel) {
    // Gates close groups of five, so rows 1 to 5 need level 2 and rows 6 to 10 need level 3, while
    // rows 11 and 12 make no full group and have no gate.
    TalentGame game{{.level = 2, .rows = 12, .record = TalentGame::RecordUpTo(5, 12)}};
    std::vector<int> levels;
    for (const auto* row : game.Tree().GetAllBranches()) {
        levels.push_back(row->LevelCondition() ? row->LevelCondition()->Condition : 0);
        EXPECT_EQ(row->IsOpen(), row->Number <= 5 || row->Number > 10) << row->Number;
    }
    EXPECT_THAT(levels, testing::ElementsAre(2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 0, 0));
    EXPECT_TRUE(
        game.Tree().GetBranchAt(1).LevelCondition()->Object().IsWithin(game.Node(5).Branch->Object()));

    // Only the side talent of row 3 can be bought here: row 6 is behind its gate, and rows 11 and
    // 12 are open but wait for the rows below.
    EXPECT_TRUE(game.Tree().CanUpgradeAny());
    game.Node(3, 2).Unlock();
    EXPECT_FALSE(game.Tree().CanUpgradeAny());
}

TEST(TalentGates, TheShippedTreeCanBeBoughtWholeInTheLastChapter) {
    TestGame game{{.saved = VeteranSave(5, {{"MoneyAmount", 1e6F}})}};
    const auto nodes = TalentGame::Tree().GetAllNodes();
    ASSERT_FALSE(nodes.empty());
    // Relies on GetAllNodes listing a node after its prerequisites, since Unlock refuses one whose
    // prerequisites are not bought.
    for (auto* node : nodes) node->Unlock();
    EXPECT_EQ(TalentGame::Bought().size(), nodes.size());
}

TEST(TalentRecord, ANodeWithoutOneTakesItsPrerequisitesButLooksNoFurther) {
    // Row 2 has no entry and follows row 1, which is bought; row 3 follows row 2, which has no
    // entry either, so it stays unbought. The later false entry for row 1 does not undo the first.
    TalentGame game{{.record = R"({"Nodes":[{"NodeNumber":1,"BranchNumber":1,"IsUnlocked":true},)"
                               R"({"NodeNumber":1,"BranchNumber":1,"IsUnlocked":false}]})"}};
    EXPECT_EQ(game.Bought(), (Places{{1, 1}, {2, 1}}));
}

TEST(TalentRecord, ABrokenOneReadsAsEmptyAndStaysUntilTheNextPurchase) {
    for (const std::string broken : {"", R"({"Nodes":[{"NodeNu)", "[]", "{}", R"({"Nodes":3})",
                                     R"({"Nodes":[1]})", R"({"Nodes":[{"NodeNumber":"one"}]})"}) {
        SCOPED_TRACE(broken);
        TalentGame game{{.record = broken}};
        EXPECT_TRUE(game.HasLogged("cannot be read"));
        EXPECT_EQ(game.Bought(), Places{});
        EXPECT_EQ(Preferences::GetString("skilltree"), broken);

        game.Node(1).Unlock();
        EXPECT_EQ(Preferences::GetString("skilltree"), TalentGame::RecordUpTo(1, 7));
    }
}

}  // namespace

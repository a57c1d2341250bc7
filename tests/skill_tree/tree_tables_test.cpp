/*
 * Checks the numbers and lists behind the tree apart from its looks: prices by row, the checks on
 * the settings, the dealing of talents to rows, and the adding up of bonuses. Some tests use a
 * table or manager alone, while others start a game and work on the filler or the statistics that
 * it has set up.
 */
#include "balance/place.h"
#include "content/talents/talent_node.h"
#include "platform/ui/text.h"
#include "skill_tree/fill_type_example.h"
#include "skill_tree/stat_application_manager.h"
#include "skill_tree/talent_game.h"
#include "skill_tree/tree_cost_manager.h"
#include "skill_tree/tree_filler.h"
#include "skill_tree/tree_node_info_holder.h"
#include "skill_tree/two_key_dictionary.h"

#include <gmock/gmock.h>

namespace {

using namespace SkillTree;
using Core::SkillTree::SkillTreeStats;
using Core::SkillTree::StatType;
using Core::SkillTree::StatTypeCollection;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<int> FirstSixPrices(std::vector<Cost::CostData> table) {
    Cost::TreeCostManager manager;
    manager.Costs = std::move(table);
    std::vector<int> prices;
    for (int row = 1; row <= 6; ++row) prices.push_back(manager.GetCost(row));
    return prices;
}

TEST(TalentCosts, RiseInStepsAndFallBackOnThePriceEnteredLast) {
    // Rows 1 to 5 start at 100 and rise by 50 every second row; row 6 is the excluded upper end
    // and repeats the last price, 200.
    EXPECT_THAT(FirstSixPrices({{{1, 6}, {100, 500}, 50, 2}}), ElementsAre(100, 100, 150, 150, 200, 200));
    // Row 4 would cost 40, above the upper price, so 35 holds from there on.
    EXPECT_THAT(FirstSixPrices({{{1, 7}, {10, 35}, 10, 1}}), ElementsAre(10, 20, 30, 35, 35, 35));
    EXPECT_THAT(FirstSixPrices({{{1, 7}, {99.5F, 500}, 50, 0}}), testing::Each(100));
    // Rows 5 and 6 take 15, the last price of the table entered last, not the 75 of the row just
    // below them.
    EXPECT_THAT(FirstSixPrices({{{3, 5}, {70, 90}, 5, 1}, {{1, 3}, {10, 90}, 5, 1}}),
                ElementsAre(10, 15, 70, 75, 15, 15));
}

TEST(TalentCosts, RefuseOverlappingCrossedAndEmptyTables) {
    // Both tables hold row 3. In the next case the lowest price is above the highest, and in the
    // last the range from 4 to 4 holds no row, which leaves no price to fall back on.
    EXPECT_THROW(FirstSixPrices({{{1, 4}, {1, 2}}, {{3, 6}, {1, 2}}}), std::invalid_argument);
    EXPECT_THROW(FirstSixPrices({{{1, 4}, {20, 10}}}), std::invalid_argument);
    EXPECT_THROW(FirstSixPrices({{{4, 4}, {1, 2}}}), std::out_of_range);
}

TEST(TalentBalance, NamesTheFieldThatWouldBreakTheTree) {
    const std::pair<const char*, void (*)(TalentSettings&)> cases[]{
        {"LeftSide", [](TalentSettings& talents) { talents.leftSide.clear(); }},
        {"RightNodeEvery", [](TalentSettings& talents) { talents.rightNodeEvery = 0; }},
        {"Costs[0].FromTo", [](TalentSettings& talents) { talents.costs.push_back(talents.costs[0]); }},
        {"Costs[0].MinAndMaxPrice", [](TalentSettings& talents) { talents.costs[0].MinAndMaxPrice.y = -1; }},
    };
    for (const auto& [field, spoil] : cases) {
        // A fresh copy for each case keeps one spoiled field from hiding the next.
        TalentSettings talents = ShippedBalance().talents;
        spoil(talents);
        EXPECT_THAT([&] { CheckTalents(talents); }, ThrowsMessage<BalanceError>(HasSubstr(field)));
    }
}

/// The talents' titles of nine rows, each talent named by one letter of `left` and `right`.
std::string Generate(std::string_view left, bool zigZags, std::string_view right) {
    // Nine rows with a side talent on every third give twelve letters, in the order of
    // GetAllNodes. Capturing by reference is enough because the game ends before the arguments do.
    TestGame game{{.tune = [&](Balance& balance) {
        const auto talentsOf = [](std::string_view letters) {
            std::vector<Talent> talents;
            for (const char letter : letters) talents.push_back({StatTypeCollection::MaxHp, 1, {letter}});
            return talents;
        };
        balance.talents.rows = 9;
        balance.talents.rightNodeEvery = 3;
        balance.talents.leftSide = talentsOf(left);
        balance.talents.zigZagsLastLeft = zigZags;
        balance.talents.rightSide = talentsOf(right);
    }}};
    std::string titles;
    for (auto* node : TalentGame::Tree().GetAllNodes()) titles += node->GetInfoHolder().Title->text;
    return titles;
}

TEST(TalentGenerator, DealsTheTalentsInTurnFromTheBottomRow) {
    // The trunk takes 1, 2, 3, 4 and starts over, regardless of the side talents between. With
    // zigzag the round is one shorter and its last place alternates between the last two talents:
    // 1, 2, 3, then 1, 2, 4.
    EXPECT_EQ(Generate("1234", false, "a"), "123a412a341a");
    EXPECT_EQ(Generate("1234", true, "ab"), "123a124b123a");
    EXPECT_EQ(Generate("12", true, "ab"), "121a212b121a");
}

TEST(TalentGenerator, ReplacesOldRowsAndLetsOnlyTheFirstNodeStartBought) {
    TalentGame game{{.rows = 0}};
    auto& filler = game.The<AutoFill::TreeFiller>();
    EXPECT_EQ(filler.TreeParent->ChildCount(), 0);
    filler.TreeParent->AddChild("Old row");
    filler.BranchTemplates = {{1, {"Row", [](SceneObject& row) {
                                       row.Add<TreeBranch>();
                                       AddTalentNode(row, NodeShape::Trunk);
                                       row.Child(0).Get<TreeNode>().IsUnlockedByDefault = true;
                                   }}}};

    // Both rows come from a template that marks its node as bought by default; Fill leaves the
    // mark on the first node only.
    filler.SpawnNBranches = 2;
    filler.Fill();
    game.Step();
    ASSERT_EQ(filler.TreeParent->ChildCount(), 2);
    EXPECT_TRUE(game.Tree().GetAllNodes().at(0)->IsUnlockedByDefault);
    EXPECT_FALSE(game.Tree().GetAllNodes().at(1)->IsUnlockedByDefault);

    // Row 3 needs a trunk and a side talent, and the only template is for one node.
    filler.SpawnNBranches = 3;
    EXPECT_THAT([&] { filler.Fill(); }, ThrowsMessage<std::logic_error>(HasSubstr("2 nodes")));
}

TEST(TalentGenerator, RefusesListsAndRhythmsThatItCannotDealFrom) {
    TalentGame game;
    auto& filler = game.The<AutoFill::TreeFiller>();
    // The faults add up from step to step, so the later messages also show that Fill checks
    // RightNodeEvery before LeftSide, and LeftSide before RightSide.
    filler.RightSide.clear();
    EXPECT_THROW(filler.Fill(), std::out_of_range);

    filler.LeftSide.resize(1);
    filler.ZigZagLastLeftDatas = true;
    EXPECT_THAT([&] { filler.Fill(); }, ThrowsMessage<std::invalid_argument>(HasSubstr("LeftSide")));

    filler.RightNodeEvery = 0;
    EXPECT_THAT([&] { filler.Fill(); }, ThrowsMessage<std::invalid_argument>(HasSubstr("RightNodeEvery")));
}

TEST(TalentLines, RefuseTheSamePairTwice) {
    TwoKeyDictionary<int, int> lines;
    lines.Add(1, 2, 0);
    // The order within a pair counts, so 2, 1 is another key than 1, 2.
    lines.Add(2, 1, 0);
    EXPECT_THROW(lines.Add(1, 2, 0), std::invalid_argument);
}

TEST(TalentStatistics, EachKindAddsToItsOwnField) {
    TalentGame game;
    // Distinct amounts reveal a kind that lands in another's field. FreeReroll holds whole
    // numbers, so 8.5 becomes 8.
    for (int kind = 0; kind <= 8; ++kind)
        StatType{static_cast<StatTypeCollection>(kind)}.Apply(static_cast<float>(kind) + 0.5F);

    const auto& stats = Application::StatApplicationManager::Instance->GetStats<SkillTreeStats>();
    EXPECT_THAT((std::array{stats.Damage, stats.Cooldown, stats.CritChance, stats.CritDamage, stats.MaxHp,
                            stats.Xp, stats.EnemyMiss, stats.HpRecovery}),
                ElementsAre(0.5F, 1.5F, 2.5F, 3.5F, 4.5F, 5.5F, 6.5F, 7.5F));
    EXPECT_EQ(stats.FreeReroll, 8);
}

TEST(TalentStatistics, AKindKeepsItsFirstHandlerAndOneWithoutIsLogged) {
    TestEngine engine;
    auto& manager = Scenes::NewObject("Bonuses").Add<Application::StatApplicationManager>();
    const AutoFill::Example::FillTypeExample kind{AutoFill::Example::StatExample::Health};
    manager.Apply(kind, 1);
    EXPECT_TRUE(engine.HasLogged("Health not found in handlers"));

    manager.AddStatHandler(kind, [&](float amount) { kind.Apply(amount); });
    // Ignored because the kind has a handler; if it replaced or joined the first, the Apply below
    // would fail the test.
    manager.AddStatHandler(kind, [](float) { FAIL(); });
    manager.Apply(kind, 1);
    EXPECT_TRUE(engine.HasLogged("Applying Health"));
    EXPECT_THAT([&] { manager.GetStats<SkillTreeStats>(); },
                ThrowsMessage<std::logic_error>("Can't cast Stats to Core::SkillTree::SkillTreeStats"));
}

}  // namespace

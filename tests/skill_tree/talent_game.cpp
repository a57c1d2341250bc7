/*
 * Builds a game around a small tree with known prices and effects, and drives it by taps. GameFor
 * turns the options into a save and a change of balance before the base class starts the game; the
 * rest works on the tree found through BranchesManager::Instance. OpenTab has to come before the
 * methods that tap nodes.
 */
#include "skill_tree/talent_game.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "skill_tree/nodes_state_manager.h"
#include "skill_tree/tree_node_info_holder.h"

namespace {

GameOptions GameFor(const TalentOptions& options) {
    using Core::SkillTree::StatTypeCollection;
    PreferenceValues changes{{"MoneyAmount", options.gold}};
    if (options.record) changes["skilltree"] = *options.record;
    // The price table covers row 1 alone, as its upper end is excluded; later rows fall back on
    // the last price, which is 100 as well.
    const TalentSettings talents{.rows = options.rows,
                                 .lockEvery = 5,
                                 .leftSide = {{StatTypeCollection::MaxHp, 10, "Health"}},
                                 .rightNodeEvery = 3,
                                 .rightSide = {{StatTypeCollection::HpRecovery, 2, "Recovery"}},
                                 .costs = {{.FromTo = {1, 2}, .MinAndMaxPrice = {100, 100}}},
                                 .rightSideInitialCost = 250,
                                 .rightSideIncrementalCost = 150};
    // The settings are captured by copy because the function can only run after this one has
    // returned.
    return {.saved = VeteranSave(options.level, changes),
            .tune = [talents](Balance& balance) { balance.talents = talents; }};
}

}  // namespace

TalentGame::TalentGame(const TalentOptions& options) : TestGame(GameFor(options)) {}

// The 3 below must match rightNodeEvery in GameFor. For row 1 of 3 the entries are row 1 bought,
// rows 2 and 3 not bought, then the side talent of row 3, which is never bought.
std::string TalentGame::RecordUpTo(int row, int rows) {
    SkillTree::NodeStateCollection record;
    for (int number = 1; number <= rows; ++number) {
        record.Nodes.push_back({1, number, number <= row});
        if (number % 3 == 0) record.Nodes.push_back({2, number, false});
    }
    return record.ToJson();
}

SkillTree::TreeNode& TalentGame::Node(int row, int place) {
    return *Tree().GetBranchAt(row).GetNodes().at(place - 1);
}

std::set<NodePlace> TalentGame::Bought() {
    std::set<NodePlace> bought;
    for (const auto* node : Tree().GetAllNodes())
        if (node->IsUnlocked) bought.emplace(node->Branch->Number, node->Number);
    return bought;
}

bool TalentGame::IsPopupOpen(int row, int place) {
    const auto& popup = *Node(row, place).Popup;
    return popup.Target->IsShown() && popup.CanvasGroup->alpha > 0;
}

void TalentGame::OpenTab() {
    Tap("Talents tab");
    RunFor(0.6F);
}

void TalentGame::TapNode(int row, int place) {
    Tap(Node(row, place).GetInfoHolder().ParentImage->Object());
    RunFor(0.5F);
}

void TalentGame::TryToBuy(int row, int place) {
    TapNode(row, place);
    Tap(Node(row, place).Popup->BuyButton->Object());
    // Closes the popup, since with it open the next tap on the same node would close it instead of
    // opening it.
    TapBackground();
}

void TalentGame::TapBackground() {
    Tap(Find("Tree area").WorldBox().At({0.08F, 0.5F}));
    RunFor(0.5F);
}

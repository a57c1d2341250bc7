/*
 * Decides whether a skill tree node may be bought and carries out each condition's part of the
 * purchase. The checks and the purchase are separate calls: Unlock spends or shows without testing
 * CanUnlock first, so the caller has to ask beforehand. Conditions reach their node through Node,
 * except the level gate, which searches from its own object's parent.
 */
#include "skill_tree/unlock_conditions.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/sequence.h"
#include "platform/timing/tween.h"
#include "platform/ui/text.h"
#include "skill_tree/currency_balance.h"
#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_node.h"

namespace SkillTree::UnlockConditions {
namespace {

/// One more than the tree takes to restore its nodes.
constexpr int FramesUntilStatesAreLoaded = 3;
constexpr float EffectSeconds = 2;

}  // namespace

bool CoinCondition::CanUnlock() { return ICurrencyBalance::CoinBalance->CanAfford(Cost); }

void CoinCondition::Unlock() {
    // Logged before the spending, so the line shows the balance check as it stood at the purchase.
    Log::Info("Has {}, {}", Cost, CanUnlock() ? "True" : "False");
    ICurrencyBalance::CoinBalance->Spend(Cost);
    CostParent->SetActive(false);
}

void CoinCondition::SetCost(int cost) {
    Cost = cost;
    UpdateText();
}

void CoinCondition::UpdateText() {
    Text->text = std::to_string(Cost);
    if (Text2) Text2->text = Text->text;
}

void CoinCondition::OnFirstFrame() {
    UpdateText();
    Start(HidePriceIfBought());
}

Sequence CoinCondition::HidePriceIfBought() {
    // The node's state is not restored yet on the first frame; testing IsUnlocked too early would
    // leave the price on a bought node.
    for (int frame = 0; frame < FramesUntilStatesAreLoaded; ++frame) co_await NextFrame{};
    if (Node && Node->IsUnlocked) CostParent->SetActive(false);
}

bool SideNodesCondition::CanUnlock() {
    const auto below = GetPreviousSideNode();
    return !below || below->IsUnlocked;
}

Ref<TreeNode> SideNodesCondition::GetPreviousSideNode() const {
    // Node numbers start at 1: number 2 looks at column 1, so a row below with a single node is
    // passed over and the search goes on downwards.
    const auto column = static_cast<std::size_t>(Node->Number - 1);
    for (auto row = Node->Branch->Previous; row; row = row->Previous)
        if (column < row->GetNodes().size()) return row->GetNodes()[column];
    // With no such node in any lower row, CanUnlock lets the purchase through.
    return nullptr;
}

void ParticleUnlockCondition::Unlock() {
    Particle->SetActive(true);
    Tween::After(*Particle, EffectSeconds, [effect = Particle] { effect->SetActive(false); });
}

bool Level::LevelCondition::CanUnlock() {
    _branch.Init([this] { return Object().Parent()->Find<TreeBranch>(); });
    return _branch.Get()->IsOpen();
}

}  // namespace SkillTree::UnlockConditions

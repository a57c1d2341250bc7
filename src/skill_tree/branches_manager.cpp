/*
 * Brings the talent tree to life in one pass, `Build`, and answers questions about its rows and
 * nodes afterwards. The scene itself is the list: each query walks the active objects again, so
 * only the links, numbers and connectors are kept. The steps of `Build` lean on one another, and
 * `OnInited` goes out after them to those who need a finished tree. From then on a node's
 * unlocking recolours the lines.
 */
#include "skill_tree/branches_manager.h"

#include "core/events_manager.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/sequence.h"
#include "platform/timing/tween.h"
#include "skill_tree/node_connector.h"
#include "skill_tree/node_popup.h"
#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_cost_manager.h"
#include "skill_tree/tree_filler.h"
#include "skill_tree/tree_node.h"
#include "skill_tree/tree_node_info_holder.h"
#include "skill_tree/unlock_conditions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace SkillTree {
namespace {

constexpr float AnnouncementDelay = 0.1F;

/// Rows do not nest, so the search need not go through the many parts of their nodes.
void CollectBranches(const SceneObject& object, std::vector<TreeBranch*>& branches) {
    // Skips the whole subtree, so a hidden row gets no number, price or line.
    if (!object.IsActive()) return;
    if (auto* branch = object.Find<TreeBranch>())
        branches.push_back(branch);
    else
        for (const SceneObject* child : object.Children()) CollectBranches(*child, branches);
}

}  // namespace

Cost::TreeCostManager& BranchesManager::TreeCostManager() { return *Cost::TreeCostManager::Instance; }

std::vector<TreeBranch*> BranchesManager::GetAllBranches() const {
    std::vector<TreeBranch*> branches;
    CollectBranches(*TreeParent, branches);
    // The walk meets the top row first. Children C, B, A come out as A, B, C, and `InitBranches`
    // numbers them 1, 2, 3.
    std::ranges::reverse(branches);
    return branches;
}

std::vector<TreeNode*> BranchesManager::GetAllNodes() const {
    std::vector<TreeNode*> nodes;
    for (TreeBranch* branch : GetAllBranches())
        for (const auto& node : branch->GetNodes()) nodes.push_back(&*node);
    return nodes;
}

int BranchesManager::GetUppestUnlockedSkill() const {
    int uppest = 0;
    // Nodes come bottom row first, so the last unlocked one met is in the highest row. Needs the
    // `Branch` links from `InitBranches`.
    for (const TreeNode* node : GetAllNodes())
        if (node->IsUnlocked) uppest = node->Branch->Number;
    return uppest;
}

TreeBranch& BranchesManager::GetBranchAt(int number) const {
    const auto branches = GetAllBranches();
    const auto found = std::ranges::find(branches, number, &TreeBranch::Number);
    if (found == branches.end())
        throw std::out_of_range(fmt::format("The talent tree has no row {}", number));
    return **found;
}

bool BranchesManager::CanUpgradeAny() const {
    // One row above the highest with a purchase. With row 3 the highest, nodes up to row 4 count
    // and row 5 does not; with nothing bought, only row 1 counts.
    const int reach = GetUppestUnlockedSkill() + 1;
    return std::ranges::any_of(GetAllNodes(), [reach](const TreeNode* node) {
        return node->Branch->Number <= reach && !node->IsUnlocked && node->CanUnlock();
    });
}

void BranchesManager::OnFirstFrame() { Start(Build()); }

Sequence BranchesManager::Build() {
    auto* filler = Object().Find<AutoFill::TreeFiller>();
    if (filler != nullptr) filler->Fill();
    OnInited.Add(this, [this] { Tween::After(*this, AnnouncementDelay, [this] { AnnounceFirstNode(); }); });
    // Subscribed before the waits, so that a tutorial starting during them is still noticed at the
    // end of the build.
    EventsManager::OnTalentTreeTutorialStart.Add(this, &BranchesManager::DisableNodesForTutorial);
    if (filler != nullptr) {
        // The old rows must be gone, and the new nodes must have subscribed.
        co_await NextFrame{};
        co_await NextFrame{};
    }

    // The order matters: linking nodes needs the numbers and rows, pricing needs the numbers, and
    // the lines need both the `NodeBefore` links and the restored states, since each line picks
    // its sprite as it is connected.
    InitBranches();
    InitNodes();
    InitNodeStates();
    InitNodeCosts();
    InitLines();
    OnInited.Raise();
    DisableNodesIfTutorial();
}

void BranchesManager::InitBranches() const {
    TreeBranch* below = nullptr;
    for (int row = 0; TreeBranch * branch : GetAllBranches()) {
        branch->Number = ++row;
        // Takes the row handled just before and leaves this one for the next turn; the bottom row
        // gets null.
        branch->Previous = std::exchange(below, branch);
        for (int place = 0; const auto& node : branch->GetNodes()) {
            node->Number = ++place;
            node->Branch = branch;
        }
    }
}

void BranchesManager::InitNodes() {
    for (TreeNode* node : GetAllNodes()) {
        node->OnUnlock.Add(this, &BranchesManager::UpdateConnectorsColor);
        node->InitConditions();
        // `Number` counts from 1 and the list from 0, so node 3 follows index 1, the second node.
        // The first node of a row follows the first node of the row below, and in the bottom row
        // it follows nothing.
        if (node->Number > 1)
            node->NodeBefore = node->Branch->GetNodes().at(node->Number - 2);
        else if (node->Branch->Previous)
            node->NodeBefore = node->Branch->Previous->GetNodes().at(0);
    }
}

void BranchesManager::InitNodeStates() const {
    for (TreeNode* node : GetAllNodes()) {
        node->LoadState();
        node->ApplyLock();
    }
}

void BranchesManager::InitNodeCosts() const {
    // Runs on across rows and counts only side nodes that have a price. If row 1 has two of them,
    // the first in row 2 asks for index 2, so adding one low in the tree shifts the prices of
    // those above it.
    int pricedSideNodes = 0;
    for (TreeNode* node : GetAllNodes()) {
        auto* price = node->Object().Find<UnlockConditions::CoinCondition>();
        if (price == nullptr) continue;
        price->SetCost(node->Number == 1 ? TreeCostManager().GetCost(node->Branch->Number)
                                         : TreeCostManager().GetRightSideCost(pricedSideNodes++));
        // Repeated because the call in `InitNodeStates` came before the price was set.
        node->ApplyLock();
    }
}

void BranchesManager::InitLines() {
    Log::Warning("Initing lines");
    InitStraightLines();
    InitSideLines();
}

void BranchesManager::InitStraightLines() {
    for (TreeNode* node : GetAllNodes())
        if (node->NodeBefore) Connect(*node->NodeBefore, *node);
}

void BranchesManager::InitSideLines() {
    // These come on top of the straight lines, so a node with this condition can have two lines
    // leading to it.
    for (TreeNode* node : GetAllNodes())
        if (const auto* side = node->Object().Find<UnlockConditions::SideNodesCondition>())
            if (const auto below = side->GetPreviousSideNode()) Connect(*below, *node);
}

void BranchesManager::Connect(TreeNode& from, TreeNode& to) {
    SceneObject& line = NodeConnectorTemplate.Clone(&*LinesParent);
    line.SetLocalPosition(Vec2{0});
    auto& connector = line.Get<NodeConnector>();
    connector.Connect(from, to);
    // Kept under both end nodes, so that `UpdateConnectorsColor` can reach the line later.
    _connectors.Add(&from, &to, connector);
}

void BranchesManager::UpdateConnectorsColor() const {
    for (const auto& [ends, connector] : _connectors.Entries()) connector->UpdateLineColor();
}

void BranchesManager::AnnounceFirstNode() const {
    const auto nodes = GetAllNodes();
    // A tree without nodes is not announced. Otherwise `front()` is the first node of the bottom
    // row.
    if (nodes.empty()) return;
    UI::NodePopup& popup = *nodes.front()->Popup;
    EventsManager::FireOnTalentTreeCreated(*nodes.front()->GetInfoHolder().ParentImage, *popup.Popup,
                                           *popup.BuyButton);
    popup.OnShow.Add(&EventsManager::FireOnFirstTalentIconSelected);
}

void BranchesManager::DisableNodesIfTutorial() const {
    if (_disableNodesForTutorial) std::ranges::for_each(GetAllNodes(), &TreeNode::DisableClick);
}

}  // namespace SkillTree

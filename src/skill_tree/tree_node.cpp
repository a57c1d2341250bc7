/*
 * Takes a node from locked to bought and keeps its look, bonus and saved state in step. Its
 * conditions and loaded state have to be in place before Unlock or ApplyLock can judge it. A
 * purchase sets the state, tells the conditions, then raises the events, whose handlers apply the
 * bonus, refresh the look and save the whole tree.
 */
#include "skill_tree/tree_node.h"

#include "core/events_manager.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/currency_balance.h"
#include "skill_tree/node_lock.h"
#include "skill_tree/nodes_state_manager.h"
#include "skill_tree/stat_application.h"
#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_node_info_holder.h"
#include "skill_tree/unlock_conditions.h"

#include <algorithm>

namespace SkillTree {

void TreeNode::OnFirstFrame() {
    // Another node's purchase can meet this one's prerequisite, so the look is refreshed then too.
    BranchesManager::Instance->OnNodeUnlocked.Add(this, &TreeNode::ApplyLock);
    OnUnlock.Add(this, &TreeNode::ApplyLock);
    OnUnlock.Add(this, &TreeNode::SaveState);
    ICurrencyBalance::CoinBalance->OnUpdate.Add(this, &TreeNode::CoinUpdated);
    EventsManager::OnTalentTreeTutorialComplete.Add(this, &TreeNode::EnableClick);
}

void TreeNode::Unlock() {
    if (IsUnlocked || !CanUnlock()) return;
    // Set before the events are raised, because ApplyLock chooses by it and SaveStates copies it.
    IsUnlocked = true;
    for (const auto& condition : _unlockConditions) condition->Unlock();
    OnUnlock.Raise();
    OnNodeUnlocked.Raise();
    BranchesManager::Instance->NodeUnlocked();
}

bool TreeNode::IsAvailableByPrevNodes() const { return !NodeBefore || NodeBefore->IsUnlocked; }

bool TreeNode::AreConditionsMet() const {
    if (_unlockConditions.empty()) Log::Info("No unlock conditions");
    // An empty list counts as met, so a node whose InitConditions has not run passes as having no
    // conditions.
    return std::ranges::all_of(_unlockConditions,
                               [](const auto& condition) { return condition->CanUnlock(); });
}

void TreeNode::InitConditions() {
    _statApplication = Object().Find<StatApplication>();
    // Without this a second call would list the conditions twice, and a purchase would run each
    // one's Unlock twice.
    _unlockConditions.clear();
    for (const auto& behaviour : Object().Behaviours()) {
        if (auto* condition = dynamic_cast<UnlockConditions::NodeUnlockCondition*>(behaviour.get())) {
            condition->Node = this;
            _unlockConditions.emplace_back(condition);
        }
    }
}

void TreeNode::LoadState() { IsUnlocked = NodesStateManager::Instance->GetState(*this).IsUnlocked; }

void TreeNode::SaveState() { NodesStateManager::Instance->SaveStates(); }

void TreeNode::ApplyLock() {
    if (IsUnlocked) {
        // Reached again at later refreshes of a bought node, which is why StatApplication::Apply
        // has to ignore repeated calls.
        if (_statApplication) _statApplication->Apply();
        Lock->Unlock(*this);
        GetInfoHolder().UnlockedState();
    } else {
        Lock->Lock(*this);
        GetInfoHolder().LockedState();
    }
}

void TreeNode::CoinUpdated() {
    // A changed balance matters to a node still for sale; a bought one keeps its look.
    if (!IsUnlocked) GetInfoHolder().LockedState();
}

void TreeNode::ApplyFill(const AutoFill::FillData& talent) { GetInfoHolder().Apply(talent); }

TreeNodeInfoHolder& TreeNode::GetInfoHolder() {
    // Looked up on first use, since TreeFiller fills a node right after cloning its row.
    if (!_infoHolder) _infoHolder = Object().Get<TreeNodeInfoHolder>();
    return *_infoHolder;
}

bool TreeNode::IsChangeColorLock() const {
    return dynamic_cast<const TreeNodeLock::ChangeColor*>(Lock.get()) != nullptr;
}

bool TreeNode::IsObjectLock() const {
    return dynamic_cast<const TreeNodeLock::ShowLock*>(Lock.get()) != nullptr;
}

void TreeNode::EnableClick() {
    CanClick = true;
    _isTutorialActive = false;
}

void TreeNode::DisableClick() {
    _isTutorialActive = true;
    if (Branch->Number != 1) CanClick = false;
}

}  // namespace SkillTree

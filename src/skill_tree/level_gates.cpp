/*
 * Closes the rows of a finished tree in groups, each behind one badge on its top row. It waits for
 * `OnInited`, then collects rows from the bottom up until a group is full, and makes the nodes
 * take up the new condition.
 */
#include "skill_tree/level_gates.h"

#include "core/data/level_data.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_node.h"

namespace SkillTree::UnlockConditions::Level {
namespace {

constexpr int FirstGateLevel = 2;

void PutBehind(LevelConditionView& gate, TreeBranch& branch) {
    branch.SetCondition(gate);
    for (const auto& node : branch.GetNodes()) {
        // The nodes gathered their conditions before this gate existed, so they must do it again
        // before the lock is applied.
        node->InitConditions();
        node->ApplyLock();
    }
}

}  // namespace

void LevelConditionView::SetText(int level) {
    Condition = level;
    Text->text = std::to_string(level);
    _isUnlocked = LevelData::AvaibleLevel() >= level;
    Icon->sprite = _isUnlocked ? Unlocked : Locked;
}

void LevelConditionManager::OnFirstFrame() {
    BranchesManager::Instance->OnInited.Add(this, &LevelConditionManager::Init);
}

void LevelConditionManager::Init() {
    int level = FirstGateLevel;
    std::vector<TreeBranch*> group;
    for (TreeBranch* branch : BranchesManager::Instance->GetAllBranches()) {
        group.push_back(branch);
        // With 12 rows and 5 per gate, badges land on rows 5 and 10, and rows 11 and 12 stay
        // without one.
        if (std::ssize(group) < LockEvery) continue;

        SceneObject& badge = Template.Clone(&*branch->LevelPoint);
        badge.SetLocalPosition(Vec2{0});
        auto& gate = badge.Get<LevelConditionView>();
        // Decides whether the gate is open, so it precedes `PutBehind`.
        gate.SetText(level++);
        for (; !group.empty(); group.pop_back()) PutBehind(gate, *group.back());
    }
}

}  // namespace SkillTree::UnlockConditions::Level

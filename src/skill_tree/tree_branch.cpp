/*
 * Collects a row's nodes and tells whether its gate lets the row be used.
 */
#include "skill_tree/tree_branch.h"

#include "skill_tree/level_gates.h"
#include "skill_tree/tree_node.h"
#include "utils/transform_helper.h"

namespace SkillTree {

const std::vector<Ref<TreeNode>>& TreeBranch::GetNodes() {
    // Being optional, the list tells a row without nodes from one not yet searched.
    if (!_nodes) {
        const auto nodes = Utils::TransformHelper::GetChildren<TreeNode>(Object());
        _nodes.emplace(nodes.begin(), nodes.end());
    }
    return *_nodes;
}

bool TreeBranch::IsOpen() const { return !ConditionToOpenBranch || ConditionToOpenBranch->IsUnlocked(); }

}  // namespace SkillTree

/*
 * Applies the two looks of a node, bought and not bought, in three ways. The locks keep no record
 * of the node: each call sets the look outright, so `BranchesManager` and the gates can apply it
 * repeatedly while the tree is being built.
 */
#include "skill_tree/node_lock.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "skill_tree/tree_node.h"
#include "skill_tree/tree_node_info_holder.h"

namespace SkillTree::TreeNodeLock {

void ChangeColor::Lock(TreeNode& node) const {
    for (const auto& image : node.ToChangeColor) image->color = Locked;
}

void ChangeColor::Unlock(TreeNode& node) const {
    for (const auto& image : node.ToChangeColor) image->color = Unlocked;
}

void ImageLock::Lock(TreeNode& node) const {
    node.GetInfoHolder().ChangeImageTo(node.GetInfoHolder().Locked);
}

void ImageLock::Unlock(TreeNode& node) const {
    node.GetInfoHolder().ChangeImageTo(node.GetInfoHolder().Unlocked);
}

void ShowLock::Lock(TreeNode& node) const { node.LockObject->SetActive(true); }

void ShowLock::Unlock(TreeNode& node) const { node.LockObject->SetActive(false); }

}  // namespace SkillTree::TreeNodeLock

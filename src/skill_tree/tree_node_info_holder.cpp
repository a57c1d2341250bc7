/*
 * Fills a node's texts and icon from its talent and switches between the object groups for locked,
 * buyable and bought. Apply also passes the talent to the stat applier, so what is shown and what
 * is given come from the same data.
 */
#include "skill_tree/tree_node_info_holder.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "skill_tree/fill_data.h"
#include "skill_tree/stat_application.h"
#include "skill_tree/tree_node.h"

#include <algorithm>

namespace SkillTree {

void TreeNodeInfoHolder::LockedState() {
    _nodeCache.Init([this] { return Object().Find<TreeNode>(); });
    ShowOnly(_nodeCache.Get()->CanUnlock() ? CanUnlockObjects : LockedObjects);
}

void TreeNodeInfoHolder::UnlockedState() { ShowOnly(UnlockedObjects); }

void TreeNodeInfoHolder::Apply(const AutoFill::FillData& talent) {
    Title->text = talent.StatTitle();
    Description->text = talent.StatDescription();
    Locked = talent.StatLockedIcon();
    Unlocked = talent.StatUnlockedIcon();
    ChangeImageTo(Unlocked);
    DataHolder->Fill(talent);
}

void TreeNodeInfoHolder::ChangeImageTo(const Sprite& sprite) { Image->sprite = sprite; }

void TreeNodeInfoHolder::ShowOnly(const Objects& shown) {
    // The test is against the shown group, not the one being walked, so an object in several
    // groups ends up active if the shown one has it.
    for (const Objects* group : {&LockedObjects, &CanUnlockObjects, &UnlockedObjects})
        for (const auto& object : *group) object->SetActive(std::ranges::count(shown, object) > 0);
}

}  // namespace SkillTree

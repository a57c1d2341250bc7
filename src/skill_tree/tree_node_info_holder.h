#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "utils/component_cacher.h"

#include <vector>

class Image;
class Text;

namespace SkillTree {

class TreeNode;
namespace Application {
class StatApplier;
}
namespace AutoFill {
struct FillData;
}

/// What a node shows: its texts, its icon and one group of objects for each of its three states.
class TreeNodeInfoHolder : public Behaviour {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    Ref<Text> Title;
    Ref<Text> Description;
    Ref<::Image> Image;
    /// The picture behind the icon.
    Ref<::Image> ParentImage;
    Ref<Application::StatApplier> DataHolder;
    Sprite Locked;
    Sprite Unlocked;
    /// An object may belong to more than one of the three.
    Objects LockedObjects;
    Objects CanUnlockObjects;
    Objects UnlockedObjects;

    /// Shows the node as buyable when it is, and as locked otherwise.
    void LockedState();
    void UnlockedState();
    void Apply(const AutoFill::FillData& talent);
    void ChangeImageTo(const Sprite& sprite);
    Ref<::Image> GetIcon() const { return ParentImage; }

private:
    void ShowOnly(const Objects& shown);

    Utils::ComponentCacher<Ref<TreeNode>> _nodeCache;
};

}  // namespace SkillTree

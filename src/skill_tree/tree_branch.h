#pragma once

#include "platform/scene/behaviour.h"

#include <optional>
#include <vector>

namespace SkillTree {

class TreeNode;
namespace UnlockConditions::Level {
class LevelConditionView;
}

/// One row of the talent tree.
class TreeBranch : public Behaviour {
public:
    using Gate = UnlockConditions::Level::LevelConditionView;

    /// Where a gate's badge goes.
    Ref<SceneObject> LevelPoint;

    /// 1 for the bottom row.
    int Number = 0;
    /// The row below.
    Ref<TreeBranch> Previous;
    Ref<Gate> ConditionToOpenBranch;

    /// The nodes among the direct children, as they were at the first call.
    const std::vector<Ref<TreeNode>>& GetNodes();

    Ref<Gate> LevelCondition() const { return ConditionToOpenBranch; }
    void SetCondition(Ref<Gate> gate) { ConditionToOpenBranch = gate; }
    Ref<SceneObject> LevelPointPublic() const { return LevelPoint; }
    /// It has no gate, or an open one.
    bool IsOpen() const;

private:
    std::optional<std::vector<Ref<TreeNode>>> _nodes;
};

}  // namespace SkillTree

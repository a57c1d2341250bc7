#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "skill_tree/fill_data.h"

#include <vector>

namespace SkillTree {
class TreeNode;
}

namespace SkillTree::AutoFill {

struct BranchTemplateHolder {
    /// How many nodes the row holds.
    int Count = 0;
    /// Its root carries a `TreeBranch`.
    ::Template Template;
};

/// Generates the rows: each gets the next talent of `LeftSide`, and now and then one of `RightSide` too.
class TreeFiller : public Behaviour {
public:
    Ref<SceneObject> TreeParent;
    std::vector<BranchTemplateHolder> BranchTemplates;
    int SpawnNBranches = 100;
    std::vector<FillData> LeftSide;
    /// The last two left talents share one turn, alternating.
    bool ZigZagLastLeftDatas = false;
    int RightNodeEvery = 3;
    std::vector<FillData> RightSide;

    /// The talents of each row, bottom row first.
    std::vector<std::vector<FillData>> GenerationDatas;

    /// Replaces the children of `TreeParent`. The old ones stay until the end of the frame.
    void Fill();

private:
    void CleanParent() const;
    void InitCache();
    const FillData& GetLeftData(int rowIndex) const;
    void Generate();
    void FixDefaultUnlockedState() const;
    const Template& GetBranchTemplate(int count) const;

    /// In the order in which they were generated.
    std::vector<Ref<TreeNode>> _nodes;
};

}  // namespace SkillTree::AutoFill

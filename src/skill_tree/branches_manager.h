#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"
#include "skill_tree/two_key_dictionary.h"

#include <vector>

namespace SkillTree {

class NodeConnector;
class TreeBranch;
class TreeNode;
namespace Cost {
class TreeCostManager;
}

/// Builds the talent tree over the first frames of the scene: numbers and links the nodes, restores
/// what was bought, sets the prices and draws the lines. With a `TreeFiller` on the same object it has
/// the rows generated first.
class BranchesManager : public Behaviour {
public:
    static inline Ref<BranchesManager> Instance;

    Ref<SceneObject> TreeParent;
    Ref<SceneObject> LinesParent;
    /// Its root carries a `NodeConnector`.
    Template NodeConnectorTemplate;

    Event<> OnInited;
    Event<> OnNodeUnlocked;

    static Cost::TreeCostManager& TreeCostManager();

    /// The shown rows, bottom row first.
    std::vector<TreeBranch*> GetAllBranches() const;
    std::vector<TreeNode*> GetAllNodes() const;
    /// The highest row with something bought, or 0.
    int GetUppestUnlockedSkill() const;
    /// Throws when no row has this number.
    TreeBranch& GetBranchAt(int number) const;
    bool CanUpgradeAny() const;
    void NodeUnlocked() const { OnNodeUnlocked.Raise(); }

protected:
    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override;

private:
    Sequence Build();
    void InitBranches() const;
    void InitNodes();
    void InitNodeStates() const;
    void InitNodeCosts() const;
    void InitLines();
    void InitStraightLines();
    void InitSideLines();
    void Connect(TreeNode& from, TreeNode& to);
    void UpdateConnectorsColor() const;
    void AnnounceFirstNode() const;
    void DisableNodesForTutorial() { _disableNodesForTutorial = true; }
    void DisableNodesIfTutorial() const;

    TwoKeyDictionary<const TreeNode*, Ref<NodeConnector>> _connectors;
    bool _disableNodesForTutorial = false;
};

}  // namespace SkillTree

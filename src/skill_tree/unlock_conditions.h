#pragma once

#include "platform/scene/behaviour.h"
#include "utils/component_cacher.h"

class Text;

namespace SkillTree {
class TreeBranch;
class TreeNode;
}  // namespace SkillTree

namespace SkillTree::UnlockConditions {

/// Sits on a node and has a say in its purchase.
class NodeUnlockCondition : public Behaviour {
public:
    /// Set by the node while the tree is built.
    Ref<TreeNode> Node;

    virtual bool CanUnlock() = 0;
    /// Its share of the purchase.
    virtual void Unlock() {}
};

/// The price in gold.
class CoinCondition : public NodeUnlockCondition {
public:
    Ref<::Text> Text;
    /// Optional.
    Ref<::Text> Text2;
    /// Hidden once the node is bought.
    Ref<SceneObject> CostParent;

    int Cost = 0;

    bool CanUnlock() override;
    void Unlock() override;
    void SetCost(int cost);
    void UpdateText();

protected:
    void OnFirstFrame() override;

private:
    Sequence HidePriceIfBought();
};

/// Chains a side node to the nearest one below it in the same column.
class SideNodesCondition : public NodeUnlockCondition {
public:
    bool CanUnlock() override;
    Ref<TreeNode> GetPreviousSideNode() const;
};

/// Never refuses; shows an effect for a while after the purchase.
class ParticleUnlockCondition : public NodeUnlockCondition {
public:
    Ref<SceneObject> Particle;

    bool CanUnlock() override { return true; }
    void Unlock() override;
};

namespace Level {

/// Holds the node while its row's gate is closed.
class LevelCondition : public NodeUnlockCondition {
public:
    bool CanUnlock() override;

private:
    Utils::ComponentCacher<Ref<TreeBranch>> _branch;
};

}  // namespace Level
}  // namespace SkillTree::UnlockConditions

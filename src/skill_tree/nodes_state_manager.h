#pragma once

#include "platform/scene/behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace SkillTree {

class TreeNode;

/// A node is known by its place in the tree, not by what it gives.
struct NodeState {
    int NodeNumber = 0;
    int BranchNumber = 0;
    bool IsUnlocked = false;
};

struct NodeStateCollection {
    std::vector<NodeState> Nodes;

    std::string ToJson() const;
    static NodeStateCollection FromJson(const std::string& text);
};

/// Keeps which talents are bought, as one record in the preference store.
class NodesStateManager : public Behaviour {
public:
    static inline Ref<NodesStateManager> Instance;

    /// The record's key.
    std::string TreeName = "skilltree";

    /// A node without a record takes its prerequisite's, and failing that its own default.
    NodeState GetState(const TreeNode& node) const;
    void SaveStates();

protected:
    void OnCreate() override;

private:
    void LoadStates();
    std::optional<NodeState> FindState(const TreeNode& node) const;

    NodeStateCollection _statesCollection;
};

}  // namespace SkillTree

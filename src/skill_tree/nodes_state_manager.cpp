/*
 * Carries the bought state of the nodes between sessions as JSON text. OnCreate loads the record
 * into memory, GetState answers from that copy, and SaveStates rebuilds it from the live nodes and
 * writes it out. The nodes therefore have to take their state from GetState before the first save,
 * or the false they start with would replace what was recorded.
 */
#include "skill_tree/nodes_state_manager.h"

#include "platform/base/log.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_node.h"
#include "utils/data_saver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

namespace SkillTree {

// Saves list their members in declaration order, not sorted.
using Json = nlohmann::ordered_json;

std::string NodeStateCollection::ToJson() const {
    Json nodes = Json::array();
    for (const NodeState& state : Nodes)
        nodes.push_back({{"NodeNumber", state.NodeNumber},
                         {"BranchNumber", state.BranchNumber},
                         {"IsUnlocked", state.IsUnlocked}});
    return Json{{"Nodes", nodes}}.dump();
}

NodeStateCollection NodeStateCollection::FromJson(const std::string& text) {
    const Json record = Json::parse(text);
    // Read as a double and clamped, since a damaged record may hold a number beyond any int.
    const auto number = [](const Json& node, const char* name) {
        // A missing field reads as 0 and 3000000000 becomes INT_MAX, while text in place of a
        // number throws.
        return static_cast<int>(std::clamp<double>(node.value(name, 0.0), INT_MIN, INT_MAX));
    };
    NodeStateCollection collection;
    // Demands an array: a missing list or one of another type throws a Json::exception, the type
    // LoadStates catches, rather than passing for an empty tree.
    for (const Json& node : record.at("Nodes").get_ref<const Json::array_t&>())
        collection.Nodes.push_back(
            {number(node, "NodeNumber"), number(node, "BranchNumber"), node.value("IsUnlocked", false)});
    return collection;
}

void NodesStateManager::OnCreate() {
    Instance = this;
    LoadStates();
}

void NodesStateManager::LoadStates() {
    try {
        // A throw leaves the collection as it was, empty at creation, so the nodes fall back to
        // their defaults.
        _statesCollection = Utils::DataSaver::Load(TreeName, NodeStateCollection{});
    } catch (const Json::exception& error) {
        // The text stays in the store until the next purchase, in case it can be repaired.
        Log::Error("The saved talents under \"{}\" cannot be read: {}", TreeName, error.what());
    }
}

NodeState NodesStateManager::GetState(const TreeNode& node) const {
    auto state = FindState(node);
    // Looks one step back and no further. A node added behind a bought one starts bought, and its
    // own default counts when neither has a record.
    if (!state && node.NodeBefore) state = FindState(*node.NodeBefore);
    return state.value_or(NodeState{.IsUnlocked = node.IsUnlockedByDefault});
}

std::optional<NodeState> NodesStateManager::FindState(const TreeNode& node) const {
    const auto found = std::ranges::find_if(_statesCollection.Nodes, [&](const NodeState& state) {
        return state.NodeNumber == node.Number && state.BranchNumber == node.Branch->Number;
    });
    if (found == _statesCollection.Nodes.end()) return std::nullopt;
    return *found;
}

void NodesStateManager::SaveStates() {
    _statesCollection.Nodes.clear();
    for (const TreeNode* node : BranchesManager::Instance->GetAllNodes())
        _statesCollection.Nodes.push_back({node->Number, node->Branch->Number, node->IsUnlocked});
    Utils::DataSaver::Save(TreeName, _statesCollection);
}

}  // namespace SkillTree

#pragma once

#include "skill_tree/branches_manager.h"
#include "skill_tree/node_popup.h"
#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_node.h"
#include "support/test_game.h"

#include <set>

/// A node by its row and its place in the row, both from 1.
using NodePlace = std::pair<int, int>;

struct TalentOptions {
    int level = 6;
    float gold = 10000;
    int rows = 7;
    std::optional<std::string> record{};
};

/// The real game with a tree of known numbers. Every row's trunk talent gives 10 health and costs 100,
/// with a gate every 5 rows; every third row adds a side talent of 2 recovery, at 250, 400 and so on.
class TalentGame : public TestGame {
public:
    explicit TalentGame(const TalentOptions& options = {});

    /// The stored record of a tree whose trunk is bought up to `row`.
    static std::string RecordUpTo(int row, int rows);

    static SkillTree::BranchesManager& Tree() { return *SkillTree::BranchesManager::Instance; }
    static SkillTree::TreeNode& Node(int row, int place = 1);
    static std::set<NodePlace> Bought();
    static bool IsPopupOpen(int row, int place = 1);

    void OpenTab();
    void TapNode(int row, int place = 1);
    /// Opens the node's popup and taps its button.
    void TryToBuy(int row, int place = 1);
    void TapBackground();
};

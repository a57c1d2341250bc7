/*
 * Rebuilds the talent rows in two passes: first a plan of which talents go into which row, then
 * row objects cloned from templates and filled from that plan. The clones' nodes are gathered in
 * _nodes in the same order, and the last step relies on that order to find the very first node.
 */
#include "skill_tree/tree_filler.h"

#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_node.h"
#include "utils/transform_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace SkillTree::AutoFill {

void TreeFiller::Fill() {
    CleanParent();
    InitCache();
    Generate();
    FixDefaultUnlockedState();
}

void TreeFiller::CleanParent() const {
    for (SceneObject* child : Utils::TransformHelper::GetChildren(*TreeParent)) child->Destroy();
}

void TreeFiller::InitCache() {
    if (RightNodeEvery < 1) throw std::invalid_argument("RightNodeEvery must be at least 1");
    GenerationDatas.clear();
    std::size_t right = 0;
    for (int row = 1; row <= SpawnNBranches; ++row) {
        auto& talents = GenerationDatas.emplace_back(1, GetLeftData(row - 1));
        // With RightNodeEvery at 3, rows 3, 6 and 9 get a second talent.
        if (row % RightNodeEvery != 0) continue;
        // An empty RightSide throws here, before the remainder below would divide by zero.
        talents.push_back(RightSide.at(right));
        right = (right + 1) % RightSide.size();
    }
}

const FillData& TreeFiller::GetLeftData(int rowIndex) const {
    const int slots = static_cast<int>(LeftSide.size()) - (ZigZagLastLeftDatas ? 1 : 0);
    if (slots < 1) throw std::invalid_argument("LeftSide holds too few talents");
    // With the zigzag on, talents A, B, C, D have three slots and come out as A B C, A B D, A B C:
    // row index 5 is slot 2 of round 1, which is odd, and takes D.
    const int slot = rowIndex % slots;
    const bool isOddRound = rowIndex / slots % 2 == 1;
    return ZigZagLastLeftDatas && slot == slots - 1 && isOddRound ? LeftSide.back() : LeftSide[slot];
}

void TreeFiller::Generate() {
    _nodes.clear();
    for (const auto& talents : GenerationDatas) {
        SceneObject& row = GetBranchTemplate(static_cast<int>(talents.size())).Clone(&*TreeParent);
        // Each row goes in front of the ones made before it, so the bottom row ends up behind the
        // later ones.
        row.SetSiblingIndex(0);
        const auto& nodes = row.Get<TreeBranch>().GetNodes();
        for (std::size_t place = 0; place < talents.size(); ++place) {
            // A template with fewer nodes than its Count promises throws here.
            nodes.at(place)->ApplyFill(talents[place]);
            _nodes.push_back(nodes[place]);
        }
    }
}

// A template that starts bought must give away one talent, not the whole tree.
void TreeFiller::FixDefaultUnlockedState() const {
    for (std::size_t i = 1; i < _nodes.size(); ++i) _nodes[i]->IsUnlockedByDefault = false;
}

const Template& TreeFiller::GetBranchTemplate(int count) const {
    const auto found = std::ranges::find(BranchTemplates, count, &BranchTemplateHolder::Count);
    if (found == BranchTemplates.end())
        throw std::logic_error(fmt::format("There is no row template for {} nodes", count));
    return found->Template;
}

}  // namespace SkillTree::AutoFill

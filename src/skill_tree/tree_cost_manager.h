#pragma once

#include "platform/scene/behaviour.h"
#include "skill_tree/cost_data.h"

#include <optional>
#include <vector>

namespace SkillTree::Cost {

struct RowPrice {
    int row;
    int price;
};

class NodeCostCalculator {
public:
    /// The prices in the order of the entries. Throws when two entries cover one row.
    static std::vector<RowPrice> Calculate(const std::vector<CostData>& costs);
};

class TreeCostManager : public Behaviour {
public:
    static inline Ref<TreeCostManager> Instance;

    std::vector<CostData> Costs;
    int RightSideInitialCost = 250;
    int RightSideIncrementalCost = 150;

    /// The price of a row's first node. A row that no entry covers gets the price entered last.
    int GetCost(int branchNumber);
    /// The price of any other node, by how many such nodes come before it in the whole tree.
    int GetRightSideCost(int earlierNodes) const {
        return RightSideInitialCost + earlierNodes * RightSideIncrementalCost;
    }
    int RightSideInitialCostPublic() const { return RightSideInitialCost; }
    int RightSideIncrementalCostPublic() const { return RightSideIncrementalCost; }

protected:
    void OnCreate() override { Instance = this; }

private:
    std::optional<std::vector<RowPrice>> _costs;
};

}  // namespace SkillTree::Cost

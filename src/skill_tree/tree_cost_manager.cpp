/*
 * Turns the cost entries into a price for each covered row, then looks rows up in that table. The
 * table is built at the first GetCost, so later changes to Costs have no effect.
 */
#include "skill_tree/tree_cost_manager.h"

#include "utils/misc_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace SkillTree::Cost {
namespace {

using Utils::MiscHelper::Clamp;
using Utils::MiscHelper::ToInt;

int PriceAfter(int rows, const CostData& entry) {
    // With a range of 100 to 250, AddEvery 5 and Increment 50, 12 rows on makes 2 rises and a
    // price of 200; from 15 rows on it stays at 250. An AddEvery of 0 keeps the first price
    // throughout.
    const int rises = entry.AddEvery > 0 ? rows / entry.AddEvery : 0;
    const Vec2 range = entry.MinAndMaxPrice;
    return Clamp(ToInt(range.x + static_cast<float>(rises * entry.Increment)), ToInt(range.x),
                 ToInt(range.y));
}

}  // namespace

std::vector<RowPrice> NodeCostCalculator::Calculate(const std::vector<CostData>& costs) {
    std::vector<RowPrice> prices;
    for (const CostData& entry : costs) {
        const int first = ToInt(entry.FromTo.x);
        // The upper end is left out, so 1 to 11 covers rows 1 to 10 and the next entry may start
        // at 11.
        for (int row = first; row < ToInt(entry.FromTo.y); ++row) {
            if (std::ranges::count(prices, row, &RowPrice::row) > 0)
                throw std::invalid_argument(fmt::format("Two talent cost entries cover row {}", row));
            prices.push_back({row, PriceAfter(row - first, entry)});
        }
    }
    return prices;
}

int TreeCostManager::GetCost(int branchNumber) {
    if (!_costs) _costs = NodeCostCalculator::Calculate(Costs);
    if (_costs->empty()) throw std::out_of_range("The talent cost table covers no row");
    const auto found = std::ranges::find(*_costs, branchNumber, &RowPrice::row);
    return found != _costs->end() ? found->price : _costs->back().price;
}

}  // namespace SkillTree::Cost

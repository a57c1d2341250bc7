#pragma once

#include "platform/base/geometry.h"

namespace SkillTree::Cost {

/// The prices of the first nodes of a run of rows.
struct CostData {
    /// The first row, and the row after the last.
    Vec2 FromTo{0};
    /// It starts at the first and never passes the second.
    Vec2 MinAndMaxPrice{0};
    int Increment = 0;
    /// Rows per rise; with 0 or less the price never rises.
    int AddEvery = 1;
};

}  // namespace SkillTree::Cost

/*
 * Reads the talent tree's settings from their file and checks them in a separate pass. ReadTalents
 * converts the fields, and CheckTalents tests counts, amounts and price ranges, naming the
 * offending field through a Place.
 */
#include "balance/talent_tables.h"

#include "balance/field.h"

#include <algorithm>

namespace {

using Core::SkillTree::StatTypeCollection;
using SkillTree::Cost::CostData;

Talent ReadTalent(const Field& talent) {
    const std::string type = talent["Type"].String();
    // Must come before the choice below, which takes any text other than "MaxHp" for HpRecovery.
    talent["Type"].Where().Require(type == "MaxHp" || type == "HpRecovery", "must be MaxHp or HpRecovery");
    return {.type = type == "MaxHp" ? StatTypeCollection::MaxHp : StatTypeCollection::HpRecovery,
            .amount = talent["Amount"].Number(),
            .title = talent["Title"].String()};
}

CostData ReadCost(const Field& cost) {
    return {.FromTo = Vec2{cost["FromTo"].IntegerPair()},
            .MinAndMaxPrice = cost["MinAndMaxPrice"].Pair(),
            .Increment = cost["Increment"].Integer(),
            .AddEvery = cost["AddEvery"].Integer()};
}

// The required number of talents varies by side, and every amount must be above 0, so 0 itself is
// refused.
void CheckSide(const Place& place, const std::vector<Talent>& side, std::size_t fewest) {
    place.Require(side.size() >= fewest, fmt::format("needs {} or more talents", fewest));
    for (std::size_t index = 0; index < side.size(); ++index)
        place[index]["Amount"].RequireAbove(side[index].amount, 0);
}

void CheckCosts(const Place& place, const std::vector<CostData>& costs) {
    place.Require(!costs.empty(), "needs at least one entry");
    for (std::size_t index = 0; index < costs.size(); ++index) {
        const Vec2 rows = costs[index].FromTo;
        const Vec2 prices = costs[index].MinAndMaxPrice;
        // The end of a range is exclusive: 0 to 5 and 5 to 9 share no row, as 5 < 5 is false,
        // while 0 to 5 and 4 to 9 do.
        const auto sharesRows = [rows](const CostData& other) {
            return rows.x < other.FromTo.y && other.FromTo.x < rows.y;
        };
        place[index]["FromTo"].Require(rows.x < rows.y, "covers no row");
        // An entry always overlaps itself, so a count of 1 means no other does. This relies on the
        // check above, as an empty range such as 5 to 5 would not count itself.
        place[index]["FromTo"].Require(std::ranges::count_if(costs, sharesRows) == 1,
                                       "overlaps another entry");
        // One test covers both a negative minimum and a minimum above the maximum: prices 10 and 5
        // fail with "must be from 0 to 5, not 10".
        place[index]["MinAndMaxPrice"].RequireWithin(prices.x, 0, prices.y);
    }
}

}  // namespace

TalentSettings ReadTalents(const Field& file) {
    return {.rows = file["Rows"].Integer(),
            .lockEvery = file["LockEvery"].Integer(),
            .leftSide = file["LeftSide"].List(ReadTalent),
            .zigZagsLastLeft = file["ZigZagLastLeftDatas"].Flag(),
            .rightNodeEvery = file["RightNodeEvery"].Integer(),
            .rightSide = file["RightSide"].List(ReadTalent),
            .costs = file["Costs"].List(ReadCost),
            .rightSideInitialCost = file["RightSideInitialCost"].Integer(),
            .rightSideIncrementalCost = file["RightSideIncrementalCost"].Integer()};
}

void CheckTalents(const TalentSettings& talents) {
    const Place file{TalentsFile};
    // A tree of 0 rows passes, but the two intervals, LockEvery and RightNodeEvery, must be at
    // least 1.
    file["Rows"].RequireAtLeast(talents.rows, 0);
    file["LockEvery"].RequireAtLeast(talents.lockEvery, 1);
    CheckSide(file["LeftSide"], talents.leftSide, talents.zigZagsLastLeft ? 2 : 1);
    file["RightNodeEvery"].RequireAtLeast(talents.rightNodeEvery, 1);
    CheckSide(file["RightSide"], talents.rightSide, 1);
    CheckCosts(file["Costs"], talents.costs);
    file["RightSideInitialCost"].RequireAtLeast(talents.rightSideInitialCost, 0);
    file["RightSideIncrementalCost"].RequireAtLeast(talents.rightSideIncrementalCost, 0);
}

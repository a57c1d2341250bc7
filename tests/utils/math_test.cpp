/*
 * Tests weighted random choice and the convex hull. Both functions rewrite the list they are
 * handed, and the tests check those changes along with the results.
 */
#include "support/test_engine.h"
#include "utils/math/outline_vertices.h"
#include "utils/math/random_helper.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using Utils::IndexPercent;
using Utils::RandomHelper;
using Utils::OutlineVertices::GetConvexHull;

TEST(RandomHelper, DrawsEachIndexAsOftenAsItsShareSays) {
    struct Case {
        const char* name;
        std::vector<IndexPercent> given;
        std::vector<float> shares;
    };
    // With four indexes and 0.7 given to one, the other three share 0.3. A full list of 0.3 and
    // 0.2 doubles to 0.6 and 0.4, but 0.7 twice is not shrunk: the first keeps 0.7 and the second
    // gets what is left, 0.3.
    const std::vector<Case> cases{
        {"none given", {}, {0.25F, 0.25F, 0.25F, 0.25F}},
        {"the others split the rest", {{2, 0.7F}}, {0.1F, 0.1F, 0.7F, 0.1F}},
        {"a full list is scaled up", {{1, 0.3F}, {0, 0.2F}}, {0.4F, 0.6F}},
        {"but never down", {{0, 0.7F}, {1, 0.7F}}, {0.7F, 0.3F}},
        {"a single index", {{5, 0.2F}}, {1}},
        {"all zero", {{0, 0}, {1, 0}}, {0.5F, 0.5F}},
        {"a stray entry fills the list", {{0, 0.5F}, {7, 0.5F}}, {1, 0}},
    };
    TestEngine engine;
    // Copies each case, since the helper's constructor writes into given and the cases are const.
    for (auto [name, given, shares] : cases) {
        constexpr int Draws = 10000;
        const RandomHelper helper{static_cast<int>(shares.size()), given};
        std::vector<float> drawn(shares.size());
        for (int i = 0; i < Draws; ++i) drawn.at(helper.GetRandom()) += 1.0F / Draws;
        EXPECT_THAT(drawn, Pointwise(FloatNear(0.02F), shares)) << name;
    }
    EXPECT_THROW(RandomHelper{0}.GetRandom(), std::out_of_range);
}

TEST(RandomHelper, WritesScaledSharesAndRunningSumsBack) {
    TestEngine engine;
    std::vector<IndexPercent> given{{1, 0.3F}, {0, 0.2F}};
    const RandomHelper helper{2, given};
    // The entries keep their order, but sums run by index: 0 ends at 0.4 and 1 at 0.4 + 0.6 = 1.
    EXPECT_EQ(given[0].ToString(), "1 0.6: 1");
    EXPECT_EQ(given[1].ToString(), "0 0.4: 0.4");
    EXPECT_TRUE(engine.HasLogged("Sum is 1, before: 0.5"));
}

TEST(RandomHelper, GivesAFiniteShareToAnIndexThatARepeatedEntryCrowdsOut) {
    std::vector<IndexPercent> given{{0, 0.25F}, {0, 0.5F}};
    // Index 1 gets 1 - 0.75 = 0.25. Its running sum, 0.5, counts just the first of the repeated
    // entries.
    EXPECT_EQ(RandomHelper::DividePercents(2, given).at(1).ToString(), "1 0.25: 0.5");
}

TEST(ConvexHull, ListsOnlyTheCornersCounterClockwiseAndSortsThePoints) {
    std::vector<Vec2> square{{2, 2}, {1, 1}, {0, 2}, {2, 0}, {1, 0}, {0, 0}, {2, 2}};
    // The inner point (1, 1), the edge point (1, 0) and the second (2, 2) are dropped.
    EXPECT_THAT(GetConvexHull(square), ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 2)));
    EXPECT_EQ(square, (std::vector<Vec2>{{0, 0}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 2}, {2, 2}}));

    std::vector<Vec2> line{{1, 1}, {2, 2}, {0, 0}};
    EXPECT_THAT(GetConvexHull(line), ElementsAre(Vec2(0, 0), Vec2(2, 2)));
    // The call above sorted the line, so this leaves two points, too few for a hull.
    line.pop_back();
    EXPECT_THROW(GetConvexHull(line), std::invalid_argument);
}

}  // namespace

/*
 * Pins down the edge cases of the general helpers: rounding, crossed bounds, layers, points on
 * circles, jumps, random picks, searches and lazy filters. Most expectations are exact. The random
 * ones count many draws and allow a margin wide enough that chance alone should hardly ever fail
 * them.
 */
#include "utils/misc_helper.h"

#include "support/test_engine.h"
#include "utils/bool_cache.h"
#include "utils/misc_collections.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>

namespace {

namespace Misc = Utils::MiscHelper;
using testing::ElementsAre;

// Takes any sequence by forwarding reference, because some lazy views can be walked only when they
// are not const.
template <class Sequence> std::vector<int> Walk(Sequence&& sequence) {
    std::vector<int> elements;
    for (const int element : sequence) elements.push_back(element);
    return elements;
}

TEST(MiscHelper, RoundsHalvesToEvenAndTreatsCrossedBoundsEachItsOwnWay) {
    for (const auto& [value, nearest] : {std::pair{0.5F, 0}, {1.5F, 2}, {-1.5F, -2}, {2.4999F, 2}, {2.5F, 2}})
        EXPECT_EQ(Misc::ToInt(value), nearest) << value;
    // With the lower bound 10 above the upper bound 3, Cap answers 10. The float Clamp tests the
    // lower bound first: 5 gives 10, while 12 passes it and gives 3. The integer Clamp throws.
    EXPECT_EQ(Misc::Cap(5, 10, 3), 10);
    EXPECT_EQ(Misc::Clamp(5.0F, 10.0F, 3.0F), 10);
    EXPECT_EQ(Misc::Clamp(12.0F, 10.0F, 3.0F), 3);
    EXPECT_THROW(Misc::Clamp(5, 10, 3), std::invalid_argument);
}

TEST(MiscHelper, AnUnknownLayerSetsTheTopBit) {
    Layers::Named("Cats");
    Layers::Named("Rats");
    EXPECT_EQ(std::popcount(static_cast<unsigned>(Misc::CombineLayers({"Cats", "Rats", "Cats"}))), 2);
    // An unknown name yields bit 31, not an empty mask.
    EXPECT_EQ(static_cast<unsigned>(Misc::CombineLayers({"No such layer"})), 1U << 31);
}

TEST(MiscHelper, PlacesPointsOnCirclesAndEvenlyOverDiscs) {
    TestEngine engine;
    const auto ring = Misc::GetCircleCircumferencePoints({1, 1}, 2, 4);
    ASSERT_EQ(ring.size(), 4U);
    // The ring starts at angle 0, (1 + 2, 1), and goes counter-clockwise by quarter turns.
    EXPECT_EQ(ring[0], Vec2(3, 1));
    EXPECT_LT(glm::distance(ring[1], Vec2{1, 3}), 0.001F);
    EXPECT_TRUE(Misc::GetCircleCircumferencePoints({}, 1, -1).empty());

    const auto disc = Misc::GetCircleRandomPoints({5, 0}, 2, 2000);
    const auto countWithin = [&](float radius) {
        return std::ranges::count_if(disc, [=](Vec2 point) {
            return glm::distance(point, {5, 0}) <= radius;
        });
    };
    EXPECT_EQ(countWithin(2.001F), 2000);
    // A quarter of 2000 is 500. Picking the radius evenly would crowd the middle and give about
    // 1000.
    EXPECT_NEAR(countWithin(1), 500, 80) << "half the radius is a quarter of the area";
}

TEST(MiscHelper, JumpsPeakHalfWayAndLand) {
    TestEngine engine;
    // With a zero jump direction the height of 3 has no effect, which leaves the halfway point of
    // the straight path.
    EXPECT_EQ(Misc::CalcJumpVector({}, {4, 0, 0}, 0.5F, {}, 3), Vec3(2, 0, 0));

    // A sixteenth of a second is exact in binary, so eight frames make exactly half the jump. The
    // direction (0, 10, 0) supplies no height by its length: the peak is 3.
    engine.frameTime = 0.0625F;
    SceneObject& cat = Scenes::NewObject("cat", {2, 0});
    Misc::JumpTween(cat, {6, 0, 0}, {0, 10, 0}, 3, 1).EaseBy(Ease::Linear);
    ASSERT_TRUE(engine.RunUntil([&] { return cat.Position().x >= 4; }));
    EXPECT_EQ(cat.Position(), Vec2(4, 3));
    engine.RunFor(1);
    EXPECT_EQ(cat.Position(), Vec2(6, 0));
}

TEST(MiscHelper, DrawsFromWhatIsAllowed) {
    TestEngine engine;
    const std::vector pool{1, 1, 1, 1, 1, 2, 3};
    std::map<int, int> withoutThree;
    std::set<int> constants;
    for (int draw = 0; draw < 1000; ++draw) {
        ++withoutThree[Misc::Random(pool, 3)];
        constants.insert(Misc::GetConstant({1.6F, 3.4F}));
    }
    EXPECT_EQ(withoutThree[1] + withoutThree[2], 1000);
    // Once 3 is barred and duplicates are merged, 1 and 2 are equally likely. If the repeated 1s
    // counted, 2 would come up about 167 times.
    EXPECT_NEAR(withoutThree[2], 500, 70) << "duplicates count once";
    EXPECT_THAT(constants, ElementsAre(2, 3));
    // When nothing is left to draw, the result is a default value, 0. An empty optional bars
    // nothing.
    EXPECT_EQ(Misc::Random(std::vector{7}, 7), 0);
    EXPECT_EQ(Misc::Random(std::vector{7}, std::nullopt), 7);
}

// Declared out of numeric order, so that ToArray's sorting by value shows.
enum class Depth { Peak = 90, Cave = -3, Ground = 0 };

TEST(MiscHelper, SearchesCollections) {
    const std::vector numbers{5, 1, 2, 2, 1, 4};
    // Both 1 and 2 occur twice, and 1 wins because it comes first. By parity it is three against
    // three, and the answer is the first element of the winning group, 5, not its key.
    EXPECT_EQ(Misc::Mode(numbers, std::identity{}), 1);
    EXPECT_EQ(Misc::Mode(numbers, [](int number) { return number % 2; }), 5);
    EXPECT_EQ(Misc::GetMiddle(std::array{1, 2, 3, 4}), 3);
    EXPECT_THROW(Misc::GetMiddle(std::vector<int>{}), std::logic_error);
    EXPECT_THROW(Misc::Mode(std::vector<int>{}, std::identity{}), std::logic_error);
    EXPECT_EQ(Misc::IndexOf(2, numbers), 2);
    EXPECT_EQ(Misc::IndexOf(9, numbers), -1);
    EXPECT_EQ(Misc::GetValue(std::map<int, int>{{1, 10}}, 2, -1), -1);
    EXPECT_THAT(Misc::ToArray(Depth::Peak), ElementsAre(Depth::Cave, Depth::Ground, Depth::Peak));

    const std::out_of_range derived{""};
    const std::logic_error base{""};
    const std::vector<const std::exception*> errors{&derived, &base};
    // Types must match exactly: the derived error at 0 is passed over. A type that is absent gives
    // 0, whereas IndexOf gives -1.
    EXPECT_EQ(Misc::IndexOfType(base, errors), 1);
    EXPECT_EQ(Misc::IndexOfType(std::runtime_error{""}, errors), 0);
}

TEST(MiscHelper, KeyFiltersAreLazyAndCanBeWalkedAgain) {
    std::vector excluded{2};
    auto rest = Misc::ExceptBy(std::vector{1, 1, 2, 3, 4}, excluded, std::identity{});
    // The filter reads the excluded list when walked, so 3 is left out, not 2. It also merges
    // repeats, and a second walk starts anew.
    excluded = {3};
    EXPECT_THAT(Walk(rest), ElementsAre(1, 2, 4));
    EXPECT_THAT(Walk(rest), ElementsAre(1, 2, 4));
    EXPECT_THROW(Misc::ExceptBy(excluded, excluded, std::function<int(int)>{}), std::invalid_argument);

    int keysMade = 0;
    auto oneOfEachTen = Misc::DistinctBy(std::views::iota(7), [&](int number) {
        ++keysMade;
        return number / 10;
    });
    EXPECT_EQ(keysMade, 0);
    // The numbers from 7 up are endless, so take(3) is needed to stop. The keys 0, 1 and 2 first
    // appear at 7, 10 and 20.
    EXPECT_THAT(Walk(oneOfEachTen | std::views::take(3)), ElementsAre(7, 10, 20));
}

TEST(BoolCache, TellsAGivenDefaultFromNoValue) {
    EXPECT_FALSE(Utils::BoolCache<int>{});
    EXPECT_TRUE(Utils::BoolCache<int>{0});
    // The int conversion hands out the value itself; going through bool would give 1.
    const int value = Utils::BoolCache<int>{7};
    EXPECT_EQ(value, 7);
}

}  // namespace

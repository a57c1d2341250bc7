/*
 * Lets a random player loose on the game for seeds 1 to 12, expecting no fault, and checks that a
 * seed repeats its run.
 */
#include "support/monkey.h"

#include <gtest/gtest.h>

namespace {

class MonkeySeed : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeySeed, BreaksNothing) {
    const MonkeyReport report = RunMonkey({.seed = GetParam()});
    EXPECT_EQ(report.fault, "") << "to replay it, run: monkey " << GetParam();
}

// Seeds take turns at a fresh, a mid-game and a finished save.
INSTANTIATE_TEST_SUITE_P(Monkey, MonkeySeed, testing::Range(1U, 13U), testing::PrintToStringParamName());

TEST(Monkey, ReplaysASeedExactly) {
    const auto digest = [](std::uint32_t seed) { return RunMonkey({.seed = seed, .seconds = 60}).digest; };
    const std::size_t first = digest(1);
    // Seeds 1 and 4 get the same kind of save, so the difference comes from the play.
    EXPECT_NE(digest(4), first);
    EXPECT_EQ(digest(1), first);
}

}  // namespace

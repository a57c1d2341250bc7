/*
 * Exercises the key-value store: saving, loading with a default, counting, and deleting. Saved
 * names are also listed, separated by commas, under the key "keys", and the search and delete
 * functions work from that list. The tests therefore compare the engine's raw stored values as
 * well as what the functions return.
 */
#include "utils/data_saver.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

using namespace Utils::DataSaver;
using testing::ElementsAre;
using testing::ThrowsMessage;

struct Score {
    int points = 0;

    // This pair of methods is what lets a Score be saved and loaded as a record.
    std::string ToJson() const { return std::to_string(points); }
    static Score FromJson(const std::string& text) { return {std::stoi(text)}; }
};

TEST(DataSaver, WritesReachTheDiskAtOnceAndAreRegisteredOnce) {
    TestEngine engine;
    Save("a", 1);
    Save("b", true);
    Save("c", "text");
    Save("d", 0.5F);
    Save("a", 2);

    // A bool is stored as the number 1, and saving "a" twice lists it once.
    const PreferenceValues expected{{"a", 2}, {"b", 1}, {"c", "text"}, {"d", 0.5F}, {"keys", "a,b,c,d"}};
    EXPECT_EQ(engine.save.values, expected);
    engine.Relaunch();
    EXPECT_THAT(GetAllKeys(), ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(Load("c", "other"), "text");
    EXPECT_EQ(Load("d", 0.0F), 0.5F);
    EXPECT_TRUE(Load("b", false));
    EXPECT_FALSE(Load("a", true)) << "only 1 is true";
    EXPECT_TRUE(Load("absent", true));
}

TEST(DataSaver, RefusesKeysThatTheRegistryCannotHold) {
    TestEngine engine;
    EXPECT_THAT([] { Save("", 1); }, ThrowsMessage<Utils::InvalidDataError>("Key is empty. Key is ''"));
    // A comma would split the name in two in the list, and "keys" is the list's own entry. No
    // write may happen before the refusal.
    for (const char* key : {"a,b", "keys"}) {
        EXPECT_THROW(Save(key, "text"), Utils::InvalidDataError) << key;
        EXPECT_THROW(Increment(key, 0), Utils::InvalidDataError) << key;
        EXPECT_FALSE(Has(key)) << key;
    }
    EXPECT_EQ(engine.save.writes, 0);
}

TEST(DataSaver, CountersStartFromTheirDefault) {
    TestEngine engine;
    // Absent counters start from the first number: 5 + 3 = 8, and the next line makes it 9,
    // ignoring its default of 100. For "floored", 1 - 3 = -2 is raised to 0.
    Add("added", 5, 3);
    Increment("added", 100);
    Decrease("floored", 1, 3, true);
    Decrement("negative", 0);

    EXPECT_EQ(Load("added", 0), 9);
    EXPECT_EQ(Load("floored", 7), 0);
    EXPECT_EQ(Load("negative", 0), -1);
}

TEST(DataSaver, RecordsFallBackOnlyWhenAbsent) {
    TestEngine engine;
    int defaultsMade = 0;
    const auto makeDefault = [&] { return Score{++defaultsMade}; };
    EXPECT_EQ(Load("score", Score{4}).points, 4);
    // This gives 1, not 4, so the load above did not store its default.
    EXPECT_EQ(Load("score", makeDefault).points, 1);

    Save("score", Score{70});
    EXPECT_EQ(Load("score", Score{4}).points, 70);
    EXPECT_EQ(Load("score", makeDefault).points, 70);
    EXPECT_EQ(defaultsMade, 1);
}

TEST(DataSaver, DeletesRegisteredKeysAndKeepsTheRegistryTidy) {
    // Empty entries in the list are skipped. Since lvl3 is stored but not listed, it escapes the
    // search and both narrower deletes, and goes only with DeleteAll.
    TestEngine engine{
        {.saved = {{"keys", ",lvl1,,x,lvl2,"}, {"lvl1", 1}, {"x", 1}, {"lvl2", 1}, {"lvl3", 1}}}};
    EXPECT_THAT(FindKeys("lvl"), ElementsAre("lvl1", "lvl2"));

    DeleteKeyContains("lvl");
    EXPECT_EQ(engine.save.values, (PreferenceValues{{"keys", "x"}, {"x", 1}, {"lvl3", 1}}));
    Delete("x");
    EXPECT_EQ(engine.save.values, (PreferenceValues{{"keys", ""}, {"lvl3", 1}}));
    DeleteAll();
    EXPECT_TRUE(engine.save.values.empty());
}

}  // namespace

/*
 * Exercises DiskSave on a real file in a temporary folder, then Preferences on top of a test
 * engine. The disk tests store values, spoil the file or the conditions of writing, and load again
 * through a new DiskSave, so the result has to come from what is on disk. The engine's log is the
 * second witness, since its size shows how often trouble was reported.
 */
#include "platform/storage/disk_save.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "support/temporary_folder.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

struct DiskSaveTest : testing::Test {
    TestEngine engine;
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "preferences.json";

    PreferenceValues Load() const { return DiskSave{file}.Load(); }
};

TEST_F(DiskSaveTest, KeepsEachTypeApartThroughTheFile) {
    const PreferenceValues values{
        {"Count", 3}, {"Gold", 3.0F}, {"Huge", 1e30F}, {"Odd \"key\"", "two\nlines"}};
    ASSERT_TRUE(DiskSave{file}.Store(values));
    EXPECT_EQ(Load(), values);
    EXPECT_THAT(ReadFile(file), testing::HasSubstr("\"Gold\": 3.0"));

    // The list and the flag are dropped, and 99999999999999 is held to the largest int, so one
    // entry is left.
    ReplaceFile(file, R"({"List": [1], "Flag": true, "Big": 99999999999999})");
    EXPECT_EQ(Load(), (PreferenceValues{{"Big", std::numeric_limits<int>::max()}}));
}

TEST_F(DiskSaveTest, ADamagedSaveIsSetAsideAndThePreviousOneTakesOver) {
    int damagedSoFar = 0;
    for (const std::string damage : {"", "{\"Level\": 3", "not json", "[1, 2]"}) {
        DiskSave save{file};
        // Two stores are needed: the second makes Level 2 the previous save, which the load falls
        // back on.
        save.Store({{"Level", 2}});
        save.Store({{"Level", 3}});
        ReplaceFile(file, damage);
        engine.log.clear();

        EXPECT_EQ(Load(), (PreferenceValues{{"Level", 2}})) << damage;
        EXPECT_EQ(Load(), (PreferenceValues{{"Level", 2}})) << "and again at the launch after";
        // One entry for two loads: the second finds nothing left to set aside. The copies are
        // numbered on from 1 over the rounds.
        EXPECT_EQ(engine.log.size(), 1U);
        EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++damagedSoFar)), damage);
    }
}

TEST_F(DiskSaveTest, WithNothingToFallBackOnTheGameStartsAfresh) {
    EXPECT_THAT(Load(), testing::IsEmpty());
    EXPECT_THAT(engine.log, testing::IsEmpty());
    ReplaceFile(file, "{");
    EXPECT_THAT(Load(), testing::IsEmpty());
    EXPECT_TRUE(engine.HasLogged("starts afresh"));
}

TEST_F(DiskSaveTest, AFullDiskIsLoggedOnceAndLeavesTheOldSaveWhole) {
    DiskSave save{file};
    save.Store({{"Level", 2}});
    const PreferenceValues large{{"Text", std::string(5000, 'x')}};

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit full{100, normal.rlim_max};
    // Writing past the limit raises SIGXFSZ, which would end the test process. Ignored, it lets
    // the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The first Store returns false, so the second runs too, yet the log must hold a single entry.
    const bool stored = save.Store(large) || save.Store(large);
    setrlimit(RLIMIT_FSIZE, &normal);
    static_cast<void>(std::signal(SIGXFSZ, handler));

    EXPECT_FALSE(stored);
    EXPECT_EQ(engine.log.size(), 1U);
    EXPECT_EQ(Load(), (PreferenceValues{{"Level", 2}}));
    EXPECT_TRUE(save.Store(large));
}

TEST_F(DiskSaveTest, BeingKilledWhileWritingLeavesALoadableSave) {
    const std::string ballast(20'000, 'x');
    DiskSave save{file};
    save.Store({{"Ballast", ballast}});
    for (int round = 1; round <= 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, so it cannot run the rest of the test a second time.
        if (writer == 0)
            for (int count = 0;; ++count) save.Store({{"Ballast", ballast}, {"Count", count}});
        // The wait grows from 0.7 to 14 milliseconds, so the kills land at different moments of
        // writing.
        usleep(700 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(Load()["Ballast"], PreferenceValue{ballast});
    }
    EXPECT_THAT(engine.log, testing::IsEmpty());
}

TEST(Preferences, AValueOfTheWrongTypeReadsAsTheDefault) {
    const TestEngine engine{{.saved = {{"Level", "three"}, {"Gold", 5}, {"Name", 1.5F}}}};
    EXPECT_EQ(Preferences::GetInt("Level", 1), 1);
    EXPECT_EQ(Preferences::GetFloat("Gold", 0), 0);
    EXPECT_EQ(Preferences::GetString("Name", "none"), "none");
}

TEST(Preferences, AreWrittenWithinTwoSecondsAndOnQuitButNeverEveryFrame) {
    TestEngine engine;
    for (int frame = 0; frame < 120; ++frame) {
        Preferences::SetInt("Timer", frame);
        engine.Step();
    }
    EXPECT_EQ(engine.save.writes, 1);
    engine.RunFor(10);
    EXPECT_EQ(engine.save.writes, 2);

    Preferences::SetInt("Timer", -1);
    // The last value is set just before the relaunch, so it survives only if quitting writes it.
    engine.Relaunch();
    EXPECT_EQ(Preferences::GetInt("Timer"), -1);
}

}  // namespace

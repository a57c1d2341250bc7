/*
 * Checks how balance files are loaded and saved, working on a scratch copy so that the shipped
 * files stay untouched. Each refusal test spoils one file, loads the whole folder and compares the
 * start of the error, which must name the file and then the field. The saving tests compare files
 * before and after, as JSON or as raw text.
 */
#include "balance/balance.h"
#include "balance/place.h"
#include "platform/storage/files.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::StartsWith;
using testing::ThrowsMessage;

/// A scratch copy of the shipped files.
class BalanceFiles : public testing::Test {
protected:
    BalanceFiles() { fs::copy(AssetDirectory() / "balance", folder); }

    // Puts the sound content back afterwards, so that one test can spoil many files in turn and
    // each load meets a single fault.
    void ExpectRefused(const std::string& file, const std::string& content, const std::string& message) {
        const std::string sound = ReadFile(folder / file);
        ReplaceFile(folder / file, content);
        EXPECT_THAT([&] { LoadBalance(folder); },
                    ThrowsMessage<BalanceError>(StartsWith(file + ": " + message)));
        ReplaceFile(folder / file, sound);
    }

    json Shipped(const std::string& file) const { return json::parse(ReadFile(folder / file)); }

    // Must stay declared before `folder`, which is initialised from its path; both are ready when
    // the constructor body copies the files.
    const TemporaryFolder scratch;
    const fs::path folder = scratch.Path();
};

// Every row breaks one rule. Ranges are checked against their own first number: a cooldown of 9 to
// 3 fails at index 1 with "at least 9". The number 5'000'000'000 is whole but does not fit a
// 32-bit integer, and 1e60 does not fit a float.
TEST_F(BalanceFiles, ABadValueIsRefusedWithItsFileAndField) {
    struct Case {
        std::string file;
        std::string pointer;
        json value;
        std::string message;
    };
    const std::vector<Case> cases{
        {"levels.json", "", json::array(), "must hold at least one level"},
        {"levels.json", "/1/WaveInfos", json::array(), "[1].WaveInfos must hold at least one wave"},
        {"levels.json", "/0", json::object(), "[0].BaseHealth is missing"},
        {"levels.json", "/0/BaseHealth", 2.5, "[0].BaseHealth must be a whole number"},
        {"levels.json", "/0/BaseHealth", 5'000'000'000, "[0].BaseHealth is too large"},
        {"levels.json", "/0/WaveInfos/0/WaveGoldAmount", 14,
         "[0].WaveInfos[0].WaveGoldAmount must be at least 15"},
        {"levels.json", "/0/WaveInfos/0/SpawnInfos/0/MinEnemyAmount", -1,
         "[0].WaveInfos[0].SpawnInfos[0].MinEnemyAmount must be at least 0"},
        {"levels.json", "/0/WaveInfos/0/SpawnInfos/0/EnemyInfos/0/Type", "Dragon",
         "[0].WaveInfos[0].SpawnInfos[0].EnemyInfos[0].Type names nothing known"},
        {"enemies.json", "/2/Health", 0, "[2].Health must be above 0"},
        {"enemies.json", "/2/Damage", 1e60, "[2].Damage is too large"},
        {"enemies.json", "/2/MoveSpeed", "fast", "[2].MoveSpeed must be a number"},
        {"enemies.json", "/-", Shipped("enemies.json")[0], "lists Skeleton twice"},
        {"enemies.json", "", json::array(), "has no record for Skeleton"},
        {"cats.json", "/0/Range", {1, 2, 3}, "[0].Range must hold a value for each of the four levels"},
        {"cats.json", "/0/AttackSpeed/3", 0, "[0].AttackSpeed[3] must be above 0"},
        {"cats.json", "/0/ultCoolDwn", {9, 3}, "[0].ultCoolDwn[1] must be at least 9"},
        {"cats.json", "/0/Type", "None", "has no record for Archer"},
        {"difficulty.json", "/Modes", json::array(), "Modes has no record for Easy"},
        {"difficulty.json", "/ForcedByLevel", json::array(), "ForcedByLevel must hold an entry"},
        {"rewards.json", "/ItemsWinMinMaxCount", {3, 11}, "ItemsWinMinMaxCount[1] must be from 3 to 10"},
        {"rewards.json", "/ItemsLoseMinMaxCount", {0, 2}, "ItemsLoseMinMaxCount[0] must be from 1"},
    };
    for (const auto& [file, pointer, value, message] : cases) {
        json content = Shipped(file);
        // The pointer picks what to replace: an empty one swaps the whole document, and "/-"
        // appends to the array. Appending a copy of the first enemy is what makes Skeleton appear
        // twice.
        content[json::json_pointer{pointer}] = value;
        ExpectRefused(file, content.dump(), message);
    }
}

TEST_F(BalanceFiles, AMangledOrMissingFileIsNamed) {
    ExpectRefused("cats.json", "[{\"Type\": ", "is not valid JSON");
    // The removal comes last because nothing brings this file back.
    fs::remove(folder / "levels.json");
    EXPECT_THAT([&] { LoadBalance(folder); },
                ThrowsMessage<BalanceError>(StartsWith("levels.json: cannot be read")));
}

TEST_F(BalanceFiles, SavingChangesOnlyWhatWasChanged) {
    std::map<std::string, json> expected;
    for (const auto* file : {"levels.json", "enemies.json", "cats.json", "difficulty.json"})
        expected[file] = Shipped(file);
    // The expected number is the double 12.3, while the balance holds the float 12.3F. They match
    // only if saving writes the short decimal; widening the float would give about 12.3000002.
    expected["enemies.json"][3]["Health"] = 12.3;

    Balance balance = LoadBalance(folder);
    balance.enemies[3].Health = 12.3F;
    SaveImportedTables(balance, folder);

    for (const auto& [file, content] : expected) EXPECT_EQ(Shipped(file), content) << file;
}

// The change to the levels is valid and only the cat's damage is broken. The levels file must
// still keep its old text, so a failed check may not leave some tables saved and others not.
TEST_F(BalanceFiles, ABalanceThatFailsItsCheckIsNotSaved) {
    const std::string levels = ReadFile(folder / "levels.json");
    Balance balance = LoadBalance(folder);
    balance.levels[0].BaseHealth += 1;
    balance.cats[0].Stats.Damage[0] = NAN;

    EXPECT_THROW(SaveImportedTables(balance, folder), BalanceError);
    EXPECT_EQ(ReadFile(folder / "levels.json"), levels);
}

}  // namespace

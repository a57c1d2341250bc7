/*
 * Runs the import from spreadsheet answers to balance files, mostly as a separate process against
 * a loopback server, and checks exit code, output and files. A test states only the tabs that
 * differ from a good set of answers. The recurring rule is that a failed import leaves every
 * balance file as it was. One test calls the import in-process instead, to give it a short
 * timeout.
 */
#include "balance/enemy_stats_controller.h"
#include "balance_sync/balance_import.h"
#include "balance_sync/sheet_server.h"
#include "balance_sync/sheets.h"
#include "battle/base/base.h"
#include "platform/desktop/web/curl_http_client.h"
#include "platform/storage/files.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using Answers = std::map<std::string, SheetServer::Answer>;

SheetServer::Answer Table(std::string_view table) { return {.body = AnswerWith(table)}; }

// Replaces the first occurrence only. The text must contain `from`; otherwise `replace` throws
// `std::out_of_range`.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

// Neither `insert` nor `emplace` overwrites an existing key, so the answers passed in win over the
// good ones. Level 1 gets a base health of 111, level 2 gets 222 and so on up to 555, which tells
// the levels apart after the import.
Answers GoodAnswersBut(Answers answers = {}) {
    answers.insert({{"Difficulty", Table(DifficultyTable)},
                    {"Enemies", Table(EnemyTable)},
                    {"Cats", Table(CatTable())}});
    for (int level = 1; level <= 5; ++level)
        answers.emplace(fmt::format("Level{}", level), Table(LevelTable(level * 111)));
    return answers;
}

/// Runs the real program on a copy of the shipped balance files.
class BalanceSync : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    BalanceSync() {
        fs::create_directories(directory);
        fs::copy(AssetDirectory() / "balance", directory);
    }
    ~BalanceSync() override { fs::remove_all(scratch); }

    // The single quotes keep the shell from acting on the "&" in the key and the space in the
    // sheet id; values passed here must not contain a single quote themselves. Setting `no_proxy`
    // sends the loopback requests directly even where a proxy is configured.
    Outcome Run(const std::string& url, std::string_view key = "hush/&=money") const {
        const int status = std::system(
            fmt::format("no_proxy='*' WHISKERGUARD_SHEET_URL='{}' WHISKERGUARD_SHEET_ID='my sheet/1' "
                        "WHISKERGUARD_SHEET_KEY='{}' '{}' '{}' >'{}' 2>&1",
                        url, key, (AssetDirectory().parent_path() / "balance-sync").string(),
                        directory.string(), (scratch / "output").string())
                .c_str());
        // `std::system` returns a wait status, from which the exit code has to be extracted.
        return {WEXITSTATUS(status), ReadFile(scratch / "output")};
    }

    Outcome RunAgainst(Answers changes) const {
        // The temporary server lives until the end of the full expression, so it is still
        // answering while the program runs.
        return Run(SheetServer{GoodAnswersBut(std::move(changes))}.Url());
    }

    // Directories are skipped, so one that a test puts in the way does not count as a change.
    std::map<fs::path, std::string> Files() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator{directory})
            if (entry.is_regular_file()) files[entry] = ReadFile(entry);
        return files;
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    // `directory` is built from this path and must be declared after it.
    const fs::path scratch = fs::temp_directory_path() / fmt::format("whiskerguard-sync-{}", getpid());
    const fs::path directory = scratch / "balance";
};

TEST_F(BalanceSync, ImportsEveryTableAndTheGamePlaysIt) {
    const SheetServer server{GoodAnswersBut()};
    const auto [exitCode, output] = Run(server.Url());
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_THAT(output, HasSubstr("levels.json: replaced the levels by 5, with 10 waves"));
    // Sheet id, range and key must arrive percent-encoded: a bare "&" or "=" would split the key,
    // and a bare "/" would split the id.
    EXPECT_THAT(server.Requests(),
                Contains("/sheets/my%20sheet%2F1/values/Cats%21A1%3AF200?key=hush%2F%26%3Dmoney"));

    const Balance imported = LoadBalance(directory);
    const auto health = [](int amount) { return testing::Field(&LevelInfo::BaseHealth, amount); };
    EXPECT_THAT(imported.levels,
                ElementsAre(health(111), health(222), health(333), health(444), health(555)));
    using enum EnemyType;
    // The first wave has parts in columns 1 and 2, the second in column 4. Column 3 has no part
    // number, so its 8s are dropped. In the first part the bat's amount is 0, so only the two
    // yetis remain. Skeleton's 9s must not appear at all.
    EXPECT_THAT(
        imported.levels[0],
        FieldsAre(
            111, 2,
            ElementsAre(FieldsAre(0.5F, 15,
                                  ElementsAre(FieldsAre(ElementsAre(FieldsAre(Yeti, 2)), 1.5F, 1),
                                              FieldsAre(ElementsAre(FieldsAre(Bat, 1), FieldsAre(Yeti, 1)),
                                                        0.5F, 0))),
                        FieldsAre(0.25F, 20, ElementsAre(FieldsAre(ElementsAre(FieldsAre(Bat, 3)), 2, 2))))));
    using enum LevelDifficultType;
    // The modes keep the order of the sheet's columns, while blank columns and the one headed
    // "notes" are passed over. Hard has the range "2", which is no pair and reads as (0, 0).
    EXPECT_THAT(imported.difficulty.Modes, ElementsAre(FieldsAre(VeryHard, 4, 1.4F, 3, Vec2(1, 4)),
                                                       FieldsAre(Easy, 0.5F, 0.9F, 0.25F, Vec2(1, 2)),
                                                       FieldsAre(Norm, 1, 1, 1.5F, Vec2(1.5F, 2)),
                                                       FieldsAre(Hard, 2, 1.2F, 2, Vec2(0, 0))));

    // The save stands on level 2, hence the base health of 222 below.
    TestGame game{{.saved = VeteranSave(2), .tune = [&](Balance& balance) { balance = imported; }}};
    EXPECT_EQ(Base::Instance->FullHealth, 222);
    EXPECT_THAT(game.The<SquadDataController>().GetCatDamage(ItemType::Sniper), ElementsAre(10, 20, 30, 40));
    // The sheet has no columns for experience, attack distance or knockback, so these must keep
    // their shipped values.
    const auto shipped = [](EnemyType kind) {
        return *std::ranges::find(ShippedBalance().enemies, kind, &EnemyStatsInfo::Type);
    };
    const auto& enemies = game.The<EnemyStatsController>();
    // Yeti is listed twice and the later row wins: 777, 33 and 4.5 rather than three 1s. The
    // unknown Dragon does no harm, and Bat, which the sheet lacks, keeps its record.
    EXPECT_THAT(enemies.GetEnemyStatsInfo(Yeti),
                FieldsAre(Yeti, 777, shipped(Yeti).XP_Amount, 33, 4.5F, shipped(Yeti).AttackDistance,
                          shipped(Yeti).KnockbackForce));
    EXPECT_EQ(enemies.GetEnemyStatsInfo(Bat).Health, shipped(Bat).Health);
}

// The cases go from refused requests, through bodies of the wrong shape, to tables that convert
// but fail the balance check. Dropping one interval leaves a cat with three attack speeds instead
// of four. The unknown mode "Normal" ends up as Easy, which then collides with the real Easy.
// Sheets of plain notes are skipped one by one, until no level is left.
TEST_F(BalanceSync, AFailureNamesItsCauseAndChangesNoFile) {
    const auto notes = Table("Just notes");
    const struct {
        Answers changes;
        const char* blame;
    } cases[]{
        {{{"Level3", {403, "denied"}}}, "could not import Level3!A1:ZZ200\n"},
        {{{"Cats", {200, "<html>"}}}, "could not import Cats!A1:F200\n"},
        {{{"Enemies", {200, R"({"range": "Enemies"})"}}}, "could not import Enemies!A1:D200\n"},
        {{{"Enemies", {200, R"({"values": [1, 2]})"}}}, "could not import Enemies!A1:D200\n"},
        {{{"Difficulty", Table("Too\nshort")}}, "could not import Difficulty!A1:Z6\n"},
        // The levels convert together, on the answer of whichever comes last.
        {{{"Level3", Table(Replaced(LevelTable(1), "Enemy Types", "Foes"))}},
         "could not import Level3!A1:ZZ200\n"},
        // These convert cleanly, into data that the game could not be played with.
        {{{"Cats", Table(Replaced(CatTable(), "|30|0.8|", "|30||"))}}, "cats.json"},
        {{{"Difficulty", Table(Replaced(std::string{DifficultyTable}, "Norm", "Normal"))}},
         "lists Easy twice"},
        {{{"Level1", notes}, {"Level2", notes}, {"Level3", notes}, {"Level4", notes}, {"Level5", notes}},
         "at least one level"},
    };
    const auto before = Files();
    for (const auto& [changes, blame] : cases) {
        SCOPED_TRACE(blame);
        EXPECT_THAT(RunAgainst(changes), FieldsAre(1, HasSubstr(blame)));
        EXPECT_TRUE(Files() == before);
    }

    // The server is destroyed at the end of this statement, so nothing listens on its port any
    // more and connections are refused.
    const std::string closedPort = SheetServer{{}}.Url();
    EXPECT_THAT(Run(closedPort),
                FieldsAre(1, AllOf(HasSubstr("Failed to fetch data: "), HasSubstr("Level5!"))));
    EXPECT_THAT(Run(closedPort, ""), FieldsAre(1, HasSubstr("WHISKERGUARD_SHEET_KEY is not set")));

    // A non-empty directory holds this name, so no file can be written there. The tables were good
    // this time, and still none of the other files may change.
    fs::create_directories(directory / "cats.json.new" / "in the way");
    EXPECT_THAT(RunAgainst({}), FieldsAre(1, HasSubstr("cannot be written")));
    EXPECT_TRUE(Files() == before);
}

TEST_F(BalanceSync, ASilentServiceTimesOut) {
    // Status 0 accepts the request for this tab and never replies, so only the client's limit of
    // one second ends the wait.
    const SheetServer server{GoodAnswersBut({{"Level2", {.status = 0}}})};
    CurlHttpClient http{std::chrono::seconds{1}};
    const auto before = Files();
    EXPECT_THAT(
        [&] {
            ImportBalance(directory, {server.Url(), "id", "secret"}, http);
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("Level2!")));
    EXPECT_TRUE(Files() == before);
}

TEST_F(BalanceSync, ASheetThatIsNoLevelIsSkippedWithAWarning) {
    EXPECT_THAT(RunAgainst({{"Level2", Table(Replaced(LevelTable(1), "Part", "Group"))}}),
                FieldsAre(0, HasSubstr("Level2!A1:ZZ200 lacks a label")));
    // The skipped sheet leaves no gap: Level3, with its 333, moves up to index 1.
    EXPECT_EQ(LoadBalance(directory).levels.at(1).BaseHealth, 333);
}

// The answers echo the key plain, percent-encoded, JSON-escaped and HTML-escaped, in a refusal, in
// broken JSON and in a valid table.
TEST_F(BalanceSync, NeverShowsTheKeyHoweverTheServiceEchoesIt) {
    const auto outcome = RunAgainst(
        {{"Cats", {400, R"(bad hush/&=money hush%2f%26%3Dmoney hush\/\u0026=money hush/&amp;=money)"}},
         {"Level1", {200, R"({"values": "hush/&=money)"}},
         {"Enemies", Table("Fetched with|hush/&=money")}});
    // The text around the key must still be printed, so silence would not pass. The two words of
    // the key are looked for separately, which also catches a key that is only partly hidden.
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("Response: bad "), HasSubstr("Fetched with"),
                                      Not(HasSubstr("hush")), Not(HasSubstr("money"))));
}

}  // namespace

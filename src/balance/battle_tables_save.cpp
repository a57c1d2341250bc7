/*
 * Writes the levels, enemies, cats and difficulty of a balance as JSON files. Json turns a record
 * into text while it is constructed, from the innermost value outwards, and Enclosed decides at
 * each pair of brackets whether the text stays on one line. Draft puts such a text into a
 * neighbouring .new file and later renames it over the real one. SaveImportedTables depends on the
 * order: check, write all drafts, then replace.
 */
#include "balance/balance.h"
#include "balance/place.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <utility>

// The files are read and compared by people, so they are laid out by hand: members in a fixed order,
// floats in their shortest form, and whatever is short on a single line.
namespace {

// Counted from the opening to the closing bracket. Indentation and the member name in front are
// not included, so a line in the file can be longer.
constexpr std::size_t LongestLine = 140;

// Puts two spaces before the first line and after each line break, so nested text moves in one
// more step at each level.
std::string Indented(std::string_view text) {
    std::string indented = "  ";
    for (const char letter : text) indented += letter == '\n' ? "\n  " : std::string(1, letter);
    return indented;
}

std::string Enclosed(char open, const std::vector<std::string>& parts, char close) {
    std::string line = fmt::format("{}{}{}", open, fmt::join(parts, ", "), close);
    // A part that already spans several lines forces its parent to break too. An empty list gives
    // [].
    if (line.size() <= LongestLine && line.find('\n') == std::string::npos) return line;
    return fmt::format("{}\n{}\n{}", open, Indented(fmt::format("{}", fmt::join(parts, ",\n"))), close);
}

/// Anything that has a place in the files, as its JSON text.
struct Json {
    std::string text;

    // The values are Json themselves, so each is converted by the constructor that fits its type
    // before this body runs. The order of the members in the braces is their order in the file.
    Json(std::initializer_list<std::pair<std::string_view, Json>> members) {
        std::vector<std::string> parts;
        for (const auto& [name, value] : members)
            parts.push_back(fmt::format("\"{}\": {}", name, value.text));
        text = Enclosed('{', parts, '}');
    }

    template <class Item> Json(const std::vector<Item>& items) {
        std::vector<std::string> parts;
        for (const Item& item : items) parts.push_back(Json(item).text);
        text = Enclosed('[', parts, ']');
    }

    // A bool is arithmetic too and comes out as true or false, which Field::Flag reads back.
    template <class Scalar>
    requires std::is_arithmetic_v<Scalar> Json(Scalar value) : text(fmt::format("{}", value)) {}
    template <NamedEnum Enum> Json(Enum member) : text(fmt::format("\"{}\"", NameOf(member))) {}
    Json(Vec2 pair) : Json(std::vector{pair.x, pair.y}) {}

    Json(const EnemyTypeAndAmountInfo& troop) : Json{{"Type", troop.Type}, {"Amount", troop.Amount}} {}

    Json(const EnemySpawnInfo& group)
        : Json{{"SpawnRate", group.SpawnRate},
               {"MinEnemyAmount", group.MinEnemyAmount},
               {"EnemyInfos", group.EnemyInfos}} {}

    Json(const WaveInfo& wave)
        : Json{{"WaveScalingFactor", wave.WaveScalingFactor},
               {"WaveGoldAmount", wave.WaveGoldAmount},
               {"SpawnInfos", wave.SpawnInfos}} {}

    Json(const LevelInfo& level)
        : Json{{"BaseHealth", level.BaseHealth},
               {"LevelDificulty", level.LevelDificulty},
               {"WaveInfos", level.WaveInfos}} {}

    Json(const EnemyStatsInfo& enemy)
        : Json{{"Type", enemy.Type},
               {"Health", enemy.Health},
               {"XP_Amount", enemy.XP_Amount},
               {"MoveSpeed", enemy.MoveSpeed},
               {"Damage", enemy.Damage},
               {"AttackDistance", enemy.AttackDistance},
               {"KnockbackForce", enemy.KnockbackForce}} {}

    Json(const SquadDataController::CatsStatsData& cat)
        : Json{{"Type", cat.Type},
               {"ultDmgMult", cat.Stats.ultDmgMult},
               {"ultCoolDwn", cat.Stats.ultCoolDwn},
               {"Damage", cat.Stats.Damage},
               {"AttackSpeed", cat.Stats.AttackSpeed},
               {"Range", cat.Stats.Range}} {}

    Json(const DifficultyModes& mode)
        : Json{{"Type", mode.Type},
               {"Amount", mode.Amount},
               {"Speed", mode.Speed},
               {"Health", mode.Health},
               {"Range", mode.Range}} {}

    Json(const ForceLevelDifficulty& forced) : Json{{"Force", forced.Force}, {"Type", forced.Type}} {}

    Json(const DifficultySettings& difficulty)
        : Json{{"DifficultyConditionHPWin", difficulty.DifficultyConditionHPWin},
               {"DifficultyConditionLose", difficulty.DifficultyConditionLose},
               {"Modes", difficulty.Modes},
               {"ForcedByLevel", difficulty.ForcedByLevel}} {}
};

/// A file's new content, kept beside it until every file of the set has been written out.
class Draft {
public:
    Draft(std::filesystem::path file, const Json& json)
        : _file(std::move(file)), _draft(_file.string() + ".new") {
        std::ofstream stream{_draft};
        stream << json.text << '\n';
        // Closing flushes what is still buffered, so a full disk may show only here and the stream
        // is tested afterwards. A file that could not be opened fails the same test.
        stream.close();
        if (stream) return;
        // The destructor does not run for an object whose constructor throws, so the partial draft
        // is removed here.
        Discard();
        Fail();
    }

    // Clears away a draft that was never renamed. After a successful rename there is nothing left
    // to remove.
    ~Draft() { Discard(); }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    void ReplaceFile() const {
        std::error_code error;
        std::filesystem::rename(_draft, _file, error);
        if (error) Fail();
    }

private:
    void Discard() const {
        std::error_code ignored;
        std::filesystem::remove(_draft, ignored);
    }

    [[noreturn]] void Fail() const { Place{_file.string()}.Fail("cannot be written"); }

    // Must stay declared before _draft, whose initializer reads it after the constructor's
    // argument has been moved from.
    std::filesystem::path _file;
    std::filesystem::path _draft;
};

}  // namespace

void SaveImportedTables(const Balance& balance, const std::filesystem::path& directory) {
    // Comes first, so that a balance refused by an exception leaves the directory untouched.
    CheckBalance(balance);
    // All are written before any is replaced, so that a full disk cannot leave half an import.
    const std::array drafts{
        Draft{directory / LevelsFile, balance.levels}, Draft{directory / EnemiesFile, balance.enemies},
        Draft{directory / CatsFile, balance.cats}, Draft{directory / DifficultyFile, balance.difficulty}};
    for (const Draft& draft : drafts) draft.ReplaceFile();
}

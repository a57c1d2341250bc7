/*
 * Builds the sample sheets as text and turns such text into the JSON that the service would send.
 */
#include "balance_sync/sheets.h"

#include "core/records/enums.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

std::string AnswerWith(std::string_view table) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines{std::string{table}};
    for (std::string line; std::getline(lines, line);) {
        auto& row = rows.emplace_back();
        std::istringstream cells{line};
        // Blank cells between bars are kept, so columns stay aligned, but a blank after the last
        // bar is lost. An empty line becomes an empty row.
        for (std::string cell; std::getline(cells, cell, '|');) row.push_back(cell);
    }
    return nlohmann::json{{"values", rows}}.dump();
}

// Each kind spans four rows, one per level; only the first carries its name, multiplier and
// cooldown.
std::string CatTable() {
    std::string table = "Cats\nKind|Damage|Interval|Range|Ultimate|Cooldown\n";
    for (const ItemType kind : CatKinds())
        table += fmt::format("{}|10|1|5|2.5|7 - 9\n|20|0.9|5\n|30|0.8|5\n|40|0.7|6\n\n", NameOf(kind));
    return table;
}

std::string LevelTable(int baseHealth) {
    return fmt::format(R"(|Level Properties
Health|{}
Factor|2
Wave|1|||2
Part|1|2||1
Enemy Types
Bat|0|1|8|3
Yeti|2|1|8
Skeleton|9|9|9|9

Wave Properties
Scaling|0.5|||0.25
Silver|15|||20
Rate|1.5|0.5||2
Left|1|0||2)",
                       baseHealth);
}

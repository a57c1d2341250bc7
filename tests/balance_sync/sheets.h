#pragma once

#include <string>
#include <string_view>

// Tables are written one row to a line, with "|" between the cells.

/// The service's answer for a table.
std::string AnswerWith(std::string_view table);

inline constexpr std::string_view DifficultyTable = R"(Difficulty
Mode|VeryHard||Easy||Norm|notes|Hard
Amount|4||0.5||1||2
Speed|1.4||0.9||1||1.2
Health|3||0.25||1.5||2
Range|1 - 4||1-2||1.5 - 2||2)";

inline constexpr std::string_view EnemyTable = R"(Kind|Health|Speed|Damage
Yeti|1|1|1
Dragon|9|9|9
Yeti|777|33|4.5)";

/// Every kind of cat, dealing 10, 20, 30 and 40.
std::string CatTable();

/// Two waves: two yetis and then a bat and a yeti; three bats.
std::string LevelTable(int baseHealth);

/*
 * Looks up cells and parses their text without exceptions for bad numbers: those yield nullopt, or
 * (0, 0) for a pair. Missing rows and required cells do throw.
 */
#include "balance/import/sheet_cells.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace SheetCells {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

template <class Number> std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus but no plus, so one plus is removed. "+-5" keeps its plus and is
    // refused, since "-5" would pass.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Text left over refuses "1,000", which stops at the comma. The finite check refuses "inf" and
    // "nan", which from_chars accepts for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

bool IsPresent(const SheetRow& row, int column) {
    return column >= 0 && column < std::ssize(row) && row[column];
}

}  // namespace

const SheetRow& RowAt(const SheetRows& rows, int row) {
    if (row >= std::ssize(rows)) throw std::runtime_error(fmt::format("row {} is missing", row + 1));
    return rows[row];
}

const std::string& RequiredText(const SheetRows& rows, int row, int column) {
    if (!IsPresent(RowAt(rows, row), column))
        throw std::runtime_error(fmt::format("row {} has no cell in column {}", row + 1, column + 1));
    return *rows[row][column];
}

// The view points into the row, so it must not outlive it.
std::string_view TextOf(const SheetRow& row, int column) {
    return IsPresent(row, column) ? *row[column] : std::string_view{};
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

Vec2 ParseMinMax(std::string_view text) {
    // A negative bound brings a second hyphen, so "-1 - 2" gives (0, 0).
    const auto hyphen = text.find('-');
    if (hyphen == std::string_view::npos || hyphen != text.rfind('-')) return Vec2{0};
    const auto min = ParseFloat(text.substr(0, hyphen));
    const auto max = ParseFloat(text.substr(hyphen + 1));
    return min && max ? Vec2{*min, *max} : Vec2{0};
}

}  // namespace SheetCells

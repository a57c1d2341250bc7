#pragma once

#include "balance/import/sheet.h"
#include "platform/base/geometry.h"

#include <string_view>

/// Reading single cells. Indices count from 0; error messages count from 1, as a designer does.
namespace SheetCells {

/// Throws when the table is not that long.
const SheetRow& RowAt(const SheetRows& rows, int row);
/// Throws when the cell is absent.
const std::string& RequiredText(const SheetRows& rows, int row, int column);
/// Empty when the cell is absent.
std::string_view TextOf(const SheetRow& row, int column);

/// These take white space around the number, a sign, and no group separators, whatever the locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "1.5 - 2". Anything but two numbers around one hyphen is (0, 0).
Vec2 ParseMinMax(std::string_view text);

}  // namespace SheetCells

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// A cell that the service left off the end of its row is absent, which is not the same as empty.
using SheetCell = std::optional<std::string>;
using SheetRow = std::vector<SheetCell>;
using SheetRows = std::vector<SheetRow>;

/// A fault in the rows of `range`, for when that is not the range whose answer is being handled.
struct SheetError : std::runtime_error {
    std::string range;

    SheetError(std::string faultyRange, const std::string& reason)
        : std::runtime_error(reason), range(std::move(faultyRange)) {}
};

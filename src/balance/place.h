#pragma once

#include "core/records/enums.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// A balance file that cannot be used. The message names the file and the field.
class BalanceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Names a field of a balance file, such as `levels.json: [0].WaveInfos[2]`, and blames it for a breach.
class Place {
public:
    explicit Place(std::string file) : _file(std::move(file)) {}

    Place operator[](std::string_view member) const;
    Place operator[](std::size_t index) const;
    Place operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }

    /// These throw a `BalanceError`. All that take a number also refuse one that is not finite.
    [[noreturn]] void Fail(std::string_view problem) const;
    void Require(bool holds, std::string_view problem) const;
    void RequireAtLeast(double value, double least) const;
    void RequireAbove(double value, double bound) const;
    void RequireWithin(double value, double least, double most) const;

    /// Each of `kinds` is the `Type` of one of `records`, and no type is listed twice.
    template <class Records, class Kinds>
    void RequireOneOfEach(const Records& records, const Kinds& kinds) const {
        const auto countOf = [&](auto kind) {
            return std::ranges::count_if(records, [kind](const auto& record) { return record.Type == kind; });
        };
        for (const auto& record : records)
            if (countOf(record.Type) > 1) Fail(fmt::format("lists {} twice", NameOf(record.Type)));
        for (const auto kind : kinds)
            if (countOf(kind) == 0) Fail(fmt::format("has no record for {}", NameOf(kind)));
    }

private:
    std::string _file;
    std::string _path;
};

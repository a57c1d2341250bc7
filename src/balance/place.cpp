/*
 * Builds the path to a field step by step and throws a BalanceError naming it when a requirement
 * is broken. Indexing returns an extended copy, so one Place can serve many fields.
 */
#include "balance/place.h"

#include <cmath>

Place Place::operator[](std::string_view member) const {
    Place inner = *this;
    // A dot separates members only after something: "Costs" at the root, then "Costs[0].FromTo".
    inner._path += fmt::format("{}{}", _path.empty() ? "" : ".", member);
    return inner;
}

Place Place::operator[](std::size_t index) const {
    Place inner = *this;
    inner._path += fmt::format("[{}]", index);
    return inner;
}

void Place::Fail(std::string_view problem) const {
    throw BalanceError(fmt::format("{}: {}{}{}", _file, _path, _path.empty() ? "" : " ", problem));
}

void Place::Require(bool holds, std::string_view problem) const {
    if (!holds) Fail(problem);
}

void Place::RequireAtLeast(double value, double least) const {
    // NaN compares false with everything, so the comparison alone would let it through.
    if (!std::isfinite(value) || value < least)
        Fail(fmt::format("must be at least {:g}, not {:g}", least, value));
}

void Place::RequireAbove(double value, double bound) const {
    if (!std::isfinite(value) || value <= bound)
        Fail(fmt::format("must be above {:g}, not {:g}", bound, value));
}

void Place::RequireWithin(double value, double least, double most) const {
    if (!std::isfinite(value) || value < least || value > most)
        Fail(fmt::format("must be from {:g} to {:g}, not {:g}", least, most, value));
}

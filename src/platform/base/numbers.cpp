/*
 * Formats floats for display, and rounds or truncates them to usable numbers.
 */
#include "platform/base/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

std::string NumberText(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string NumberText(float value, int decimals) {
    // Rounds the number as it is written, so that 1.005F goes up although its bits lie just below.
    const std::string written = fmt::format("{:.6e}", value);
    // Infinity and NaN have no exponent to shift.
    if (!std::isfinite(value)) return written;
    const std::size_t exponent = written.find('e');
    // Moves the decimal point in the text itself: 1.005 with two decimals becomes 1.005000e2,
    // rounds from 100.5 to 101 and ends as 1.01.
    const std::string shifted =
        fmt::format("{}e{}", written.substr(0, exponent), std::stoi(written.substr(exponent + 1)) + decimals);
    const double rounded = std::round(std::strtod(shifted.c_str(), nullptr)) / std::pow(10, decimals);
    if (rounded == 0) return "0";

    std::string text = fmt::format("{:.{}f}", rounded, decimals);
    // Without decimals the trailing zeros belong to the number: 100 must not become 1.
    if (decimals > 0) text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

float RoundHalfEven(float value, int decimals) {
    const double shift = std::pow(10, decimals);
    return static_cast<float>(std::nearbyint(value * shift) / shift);
}

int WholePart(float value) {
    using Limits = std::numeric_limits<int>;
    // Double holds both int limits exactly; casting NaN would be undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

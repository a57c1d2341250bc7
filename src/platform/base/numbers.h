#pragma once

#include <string>

/// A float as the screens show it: at most seven significant digits, no trailing zeros, no locale.
std::string NumberText(float value);

/// At most `decimals` decimals, halves away from zero, no trailing zeros.
std::string NumberText(float value, int decimals);

/// Rounds to `decimals` decimal places, halves to the even digit.
float RoundHalfEven(float value, int decimals = 0);

/// The whole part, towards zero. A value beyond the range of `int` gives the nearest end of it.
int WholePart(float value);

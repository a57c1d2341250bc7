#pragma once

#include <string>

/// The calls that led here, innermost first, one a line: "at Name() (program+0x1a2b)". A function that
/// the program does not export reads "?"; addr2line finds it by the offset.
std::string CallStackText();

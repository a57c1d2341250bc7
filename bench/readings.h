#pragma once

// What the two measured programs share. Each prints lines of "name value" for the table to pick up.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

inline constexpr int WindowWidth = 540;
inline constexpr int WindowHeight = 1200;

/// On a clock that all processes share.
inline double Milliseconds() {
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now().time_since_epoch()}
        .count();
}

/// Both programs draw offscreen unless given the word "window", when they need a display with room for
/// the whole window.
inline bool IsInWindow(int argc, char** argv) {
    return std::find(argv + 1, argv + argc, std::string_view{"window"}) != argv + argc;
}

inline void Report(const char* name, double value) { std::printf("%s %.4f\n", name, value); }

/// `field` is "VmRSS:" for the present size of this process, "VmHWM:" for its peak.
inline double Megabytes(const std::string& field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

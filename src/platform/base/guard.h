#pragma once

#include <exception>
#include <string_view>

void ReportCaught(std::string_view where, const std::exception& exception);

/// How many exceptions `Guarded` has swallowed in this process. Tests insist that it stays put.
int CaughtExceptionCount();

/// Runs one hook or callback. An exception is logged and costs only that call, not the game.
template <class Name, class Call> void Guarded(const Name& where, Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        ReportCaught(where, exception);
    }
}

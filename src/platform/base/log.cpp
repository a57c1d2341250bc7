#include "platform/base/log.h"

#include <cstdio>
#include <utility>

namespace Log {
namespace {

void ToStandardError(Level level, std::string_view line) {
    const char* prefix = level == Level::Info ? "" : level == Level::Warning ? "warning: " : "error: ";
    // Not fmt::print, which throws when the stream is closed or its disk is full.
    static_cast<void>(std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr));
}

Sink& CurrentSink() {
    static Sink sink = ToStandardError;
    return sink;
}

}  // namespace

Sink Redirect(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Write(Level level, std::string_view line) { CurrentSink()(level, line); }

}  // namespace Log

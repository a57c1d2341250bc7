/*
 * Keeps a process-wide count of caught exceptions, raised before each one is logged.
 */
#include "platform/base/guard.h"

#include "platform/base/log.h"

namespace {
int caught = 0;
}  // namespace

void ReportCaught(std::string_view where, const std::exception& exception) {
    ++caught;
    Log::Error("Exception in \"{}\": {}", where, exception.what());
}

int CaughtExceptionCount() { return caught; }

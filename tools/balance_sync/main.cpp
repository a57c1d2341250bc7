/*
 * Wraps the import as a command: it picks the directory from the argument or a built-in default,
 * takes the service's settings from the environment, and prints the summary. Exceptions from the
 * settings, the client or the import end in one message on stderr and a failure code.
 */
#include "balance_sync/balance_import.h"
#include "platform/desktop/web/curl_http_client.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::chrono::seconds Timeout{15};
// Differs from EXIT_FAILURE, so a script can tell a wrong call from a failed import.
constexpr int ExitUsage = 2;

constexpr std::string_view Usage = R"(Usage: balance-sync [DIR]

Imports the levels, enemies, cats and difficulty modes from the designers' spreadsheet into the balance
files in DIR (default: the project's assets/balance). If anything fails, no file is changed.

Environment:
  WHISKERGUARD_SHEET_URL  the address of the service's spreadsheets resource
  WHISKERGUARD_SHEET_ID   the spreadsheet
  WHISKERGUARD_SHEET_KEY  the service's key

docs/balance.md shows how the sheets are laid out.
)";

std::string Setting(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset.
    if (value == nullptr || *value == '\0')
        throw std::runtime_error(fmt::format("{} is not set (see --help)", variable));
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view argument = argc > 1 ? argv[1] : WHISKERGUARD_BALANCE_SOURCE_DIR;
    // Comes before the check for a leading '-', which would otherwise reject it as a wrong call.
    if (argument == "--help") {
        fmt::print("{}", Usage);
        return EXIT_SUCCESS;
    }
    if (argc > 2 || argument.starts_with('-')) {
        fmt::print(stderr, "{}", Usage);
        return ExitUsage;
    }
    try {
        // Read before the client exists, so a missing setting stops the run before any request. If
        // several are missing, the first in this order is named.
        const SheetAccess access{.baseUrl = Setting("WHISKERGUARD_SHEET_URL"),
                                 .sheetId = Setting("WHISKERGUARD_SHEET_ID"),
                                 .apiKey = Setting("WHISKERGUARD_SHEET_KEY")};
        CurlHttpClient http{Timeout};
        fmt::print("{}", ImportBalance(argument, access, http));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "balance-sync: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

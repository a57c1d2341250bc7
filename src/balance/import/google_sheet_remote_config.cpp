/*
 * Turns answers of the spreadsheet service into rows of text cells and saves the scene once they
 * have arrived. Sync raises OnSync, subscribers call LoadSheetData, and each FetchData counts
 * itself in _unanswered while its request is open. SaveAfterLastAnswer waits for that count to
 * reach 0 and saves only if Fail has recorded no range.
 */
#include "balance/import/google_sheet_remote_config.h"

#include "platform/base/log.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "utils/editor_helper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

namespace {

using Json = nlohmann::json;

/// Parses without exceptions, whose messages would quote pieces of the text.
Json ParseJson(const std::string& text) { return Json::parse(text, nullptr, false); }

// Malformed text parses to a discarded value, which is not an object, so it ends in the first
// error. A null "values" becomes empty text, which RowsOf refuses later.
std::string ValuesOf(const std::string& body) {
    const Json answer = ParseJson(body);
    if (!answer.is_object()) throw std::runtime_error("the answer is not a JSON object");
    if (!answer.contains("values")) throw std::runtime_error("the answer has no \"values\"");
    return answer["values"].is_null() ? "" : answer["values"].dump();
}

// "Cats!A1:F9" gives "Cats".
std::string TabOf(const std::string& range) {
    const auto mark = range.find('!');
    if (mark == std::string::npos) throw std::runtime_error("the range has no exclamation mark");
    return range.substr(0, mark);
}

// Text loses its JSON quotes, while other values keep their JSON spelling: 12 becomes "12" and
// true becomes "true".
SheetCell CellOf(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return value.is_string() ? value.get<std::string>() : value.dump();
}

SheetRows RowsOf(const std::string& text) {
    if (text.empty()) throw std::runtime_error("Data is null or empty");
    const Json values = ParseJson(text);
    if (!values.is_array() || !std::ranges::all_of(values, &Json::is_array))
        throw std::runtime_error("the values are not an array of rows");
    SheetRows rows;
    for (const Json& row : values)
        std::ranges::transform(row, std::back_inserter(rows.emplace_back()), CellOf);
    return rows;
}

/// Matches `key` however an echo has escaped it, for an address, for JSON or for HTML: those keep the
/// letters and digits and spell each other character in a few of their own.
std::regex AnySpellingOf(const std::string& key) {
    constexpr std::size_t LongestEscape = 6;
    const std::regex piece{"([A-Za-z0-9]+)|[^A-Za-z0-9]+"};
    std::string pattern;
    // Letters and digits enter the pattern verbatim, as none is special in a regex. A run of n
    // others becomes a gap of 1 to 6n characters: "ab--c" gives ab[\s\S]{1,12}c.
    for (std::sregex_iterator match{key.begin(), key.end(), piece}; match != std::sregex_iterator{}; ++match)
        pattern += (*match)[1].matched ? match->str()
                                       : fmt::format(R"([\s\S]{{1,{}}})", match->length() * LongestEscape);
    return std::regex{pattern};
}

}  // namespace

void GoogleSheetRemoteConfig::Sync() {
    if (Scenes::IsPlaying() || IsSyncing()) return;
    _failedRanges.clear();
    // Requests come before the wait, which would otherwise find a count of 0 and could end at
    // once.
    OnSync.Raise();
    _sync = Start(SaveAfterLastAnswer());
}

Sequence GoogleSheetRemoteConfig::SaveAfterLastAnswer() {
    co_await Until{[this] { return _unanswered == 0; }};
    if (_failedRanges.empty()) Utils::EditorHelper::SaveScene(Object());
}

void GoogleSheetRemoteConfig::LoadSheetData(const std::string& range,
                                            std::function<void(const SheetRows&)> callback) {
    // RowsOf runs even without a callback, so a malformed answer still fails the range. Its
    // exceptions surface in the try block of FetchData.
    Start(FetchData(range, [callback = std::move(callback)](const std::string& text) {
        SheetRows rows = RowsOf(text);
        if (callback) callback(EqualizeData(std::move(rows)));
    }));
}

// The range is taken by value because the coroutine still needs it after suspending.
Sequence GoogleSheetRemoteConfig::FetchData(std::string range,
                                            std::function<void(const std::string&)> callback) {
    const WebRequest request{fmt::format("{}{}/values/{}?key={}", baseUrl, PercentEncoded(sheetId),
                                         PercentEncoded(range), PercentEncoded(apiKey))};
    ++_unanswered;
    co_await Until{[&request] { return request.IsDone(); }};
    // Nothing below suspends, so the callback and any Fail run in the same resumption as this
    // decrement.
    --_unanswered;

    const HttpResponse& response = request.Response();
    if (!response.error.empty()) {
        Log::Error("Failed to fetch data: {}", WithoutKey(response.error));
        Log::Error("Response: {}", WithoutKey(response.body));
        Fail(range, "the request failed");
        co_return;
    }
    try {
        const std::string values = ValuesOf(response.body);
        Log::Info("Data from {} Sheet: {}", TabOf(range), WithoutKey(values));
        if (callback) callback(values);
    } catch (const SheetError& error) {
        Fail(error.range, error.what());
    } catch (const std::exception& error) {
        Fail(range, error.what());
    }
}

// Pads with absent cells, not empty text: rows of 3 and 1 cells both end up with 3.
SheetRows GoogleSheetRemoteConfig::EqualizeData(SheetRows rows) {
    std::size_t longest = 0;
    for (const SheetRow& row : rows) longest = std::max(longest, row.size());
    for (SheetRow& row : rows) row.resize(longest);
    return rows;
}

void GoogleSheetRemoteConfig::Fail(const std::string& range, const std::string& reason) {
    Log::Error("{}: {}", range, WithoutKey(reason));
    _failedRanges.push_back(range);
}

std::string GoogleSheetRemoteConfig::WithoutKey(const std::string& text) const {
    return apiKey.empty() ? text : std::regex_replace(text, AnySpellingOf(apiKey), "[key]");
}

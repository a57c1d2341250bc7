/*
 * Keeps the preferences as JSON text on disk and recovers when that text cannot be read. Load
 * remembers the content of a good file, and Store writes that memory out as the previous version
 * before it replaces the file. If an existing file does not parse, Load takes the previous
 * version, or nothing, and stores it at once, which also sets the damaged file aside. A failed
 * write makes Store return false and is logged once until a store succeeds.
 */
#include "platform/storage/disk_save.h"

#include "platform/base/log.h"
#include "platform/storage/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

using Json = nlohmann::json;

// Converting a double that is out of range is undefined in C++, hence the clamp: 3000000000
// becomes 2147483647 as an int. NaN has no order to clamp by and becomes 0.
template <class T> T Saturated(double value) {
    using Limits = std::numeric_limits<T>;
    return std::isnan(value) ? T{}
                             : static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

// Gives nothing if the file cannot be read, is not JSON or is not an object. Single values of
// other kinds, such as true or a nested array, are skipped and the rest is kept.
std::optional<PreferenceValues> Parse(const std::filesystem::path& path) try {
    const Json document = Json::parse(ReadFile(path));
    if (!document.is_object()) return std::nullopt;

    PreferenceValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) values[key] = Saturated<int>(value.get<double>());
        if (value.is_number_float()) values[key] = Saturated<float>(value.get<double>());
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
} catch (const std::exception&) {
    return std::nullopt;
}

std::string Literal(int value) { return std::to_string(value); }

/// Always with a point or an exponent, which is what tells it from an integer.
std::string Literal(float value) {
    // A text of "2" becomes "2.0". Without the point, Parse would load an int and the key would no
    // longer read as a float. Infinity is clamped because JSON has no number for it.
    const std::string text = fmt::format("{}", Saturated<float>(value));
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string Literal(const std::string& value) {
    // Invalid UTF-8 is replaced, since the default handler would throw an exception that Store
    // does not catch.
    return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Serialise(const PreferenceValues& values) {
    std::string text = "{";
    for (const auto& [key, value] : values) {
        const std::string literal = std::visit([](const auto& held) { return Literal(held); }, value);
        text += fmt::format("{}\n  {}: {}", text.size() > 1 ? "," : "", Literal(key), literal);
    }
    return text + "\n}\n";
}

}  // namespace

PreferenceValues DiskSave::Load() {
    if (auto values = Parse(_path)) {
        _stored = Serialise(*values);
        return *values;
    }
    // No file at all is a first start, not damage.
    if (std::error_code ignored; !std::filesystem::exists(_path, ignored)) return {};

    const auto previous = Parse(Beside(".previous"));
    Log::Warning("The save {} is damaged; it is set aside and the game {}.", _path.string(),
                 previous ? "goes on from the save before it" : "starts afresh");
    _isDamaged = true;
    PreferenceValues values = previous.value_or(PreferenceValues{});
    // On a first load _stored is still empty, so this leaves the previous version untouched while
    // the main file is rewritten from it.
    Store(values);
    return values;
}

/// By a second name rather than a move, so that the save never looks as if there had been none.
void DiskSave::SetDamagedFileAside() {
    int number = 1;
    const auto aside = [&] { return Beside(fmt::format(".damaged-{}", number)); };
    while (std::filesystem::exists(aside())) ++number;
    std::error_code noLinks;
    std::filesystem::create_hard_link(_path, aside(), noLinks);
    // Some file systems have no hard links; there the file is moved after all.
    if (noLinks) std::filesystem::rename(_path, aside());
    _isDamaged = false;
}

bool DiskSave::Store(const PreferenceValues& values) try {
    std::filesystem::create_directories(_path.parent_path());
    if (_isDamaged) SetDamagedFileAside();
    if (_stored) ReplaceFile(Beside(".previous"), *_stored);
    std::string text = Serialise(values);
    ReplaceFile(_path, text);
    // Only now does the file hold the new text. Had the replacement thrown, _stored would still
    // match what is on disk.
    _stored = std::move(text);
    _hasComplained = false;
    return true;
} catch (const std::system_error& error) {
    if (!std::exchange(_hasComplained, true)) Log::Error("Progress cannot be saved: {}", error.what());
    return false;
}

std::filesystem::path UserDataDirectory(const std::string& program) {
    // An unset variable and an empty one both give an empty path, so an empty XDG_DATA_HOME also
    // leads to the folder under HOME.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path{value != nullptr ? value : ""};
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.empty() ? variable("HOME") / ".local/share" : dataHome) / program;
}

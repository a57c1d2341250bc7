#pragma once

#include <map>
#include <string>
#include <variant>

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// Where the preferences live between launches.
class SaveFile {
public:
    virtual ~SaveFile() = default;

    /// Never fails: at worst the player starts afresh.
    virtual PreferenceValues Load() = 0;
    /// False when it could not be stored; what was stored before is then still whole.
    virtual bool Store(const PreferenceValues& values) = 0;
};

#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

class InvalidDataError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A record that is stored as JSON text. `FromJson` throws on a text that is no such record.
template <class T>
concept JsonRecord = requires(const T& record, const std::string& text) {
    { record.ToJson() } -> std::same_as<std::string>;
    { T::FromJson(text) } -> std::same_as<T>;
};

/// Typed values on top of the preference store. Every write goes to disk at once and lists its key in
/// a registry, the comma-separated string under "keys".
namespace DataSaver {

// A key that is empty, holds a comma or is "keys" throws `InvalidDataError` and stores nothing.
void Save(std::string_view key, bool value);
void Save(std::string_view key, int value);
void Save(std::string_view key, float value);
void Save(std::string_view key, const std::string& value);
/// Without this a literal would be saved as `true`.
inline void Save(std::string_view key, const char* value) { Save(key, std::string{value}); }
template <JsonRecord T> void Save(std::string_view key, const T& record) { Save(key, record.ToJson()); }

bool Load(std::string_view key, bool defaultValue);
int Load(std::string_view key, int defaultValue);
float Load(std::string_view key, float defaultValue);
std::string Load(std::string_view key, const std::string& defaultValue);
inline std::string Load(std::string_view key, const char* defaultValue) {
    return Load(key, std::string{defaultValue});
}

/// Any key of the store, registered or not.
bool Has(std::string_view key);

template <JsonRecord T> T Load(std::string_view key, const T& defaultValue) {
    return T::FromJson(Load(key, defaultValue.ToJson()));
}

/// Calls `makeDefault` only when the key is absent.
template <std::invocable Factory> auto Load(std::string_view key, Factory makeDefault) {
    using Record = std::invoke_result_t<Factory>;
    return Has(key) ? Record::FromJson(Load(key, "")) : makeDefault();
}

/// In the order in which they were first saved.
std::vector<std::string> GetAllKeys();
std::vector<std::string> FindKeys(std::string_view part);

void Add(std::string_view key, int defaultValue, int add);
void Increment(std::string_view key, int defaultValue);
void Decrease(std::string_view key, int defaultValue, int decrease, bool minZero);
void Decrement(std::string_view key, int defaultValue);

void Delete(std::string_view key);
void DeleteKeyContains(std::string_view part);
/// Clears the whole store, not only the registered keys.
void DeleteAll();

}  // namespace DataSaver
}  // namespace Utils

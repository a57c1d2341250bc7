/*
 * Stores typed values as preferences and keeps a list of their keys beside them, because
 * `FindKeys` and the deletion by part of a name need something to search. A save checks the key,
 * stores the value and then has `Commit` write the list and flush. Deletions change the list once
 * for a whole batch.
 */
#include "utils/data_saver.h"

#include "platform/storage/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Utils::DataSaver {
namespace {

constexpr std::string_view RegistryKey = "keys";
constexpr char Separator = ',';

// Saved as a key, `a,b` would come back from `GetAllKeys` as `a` and `b`, and a value under `keys`
// would overwrite the list.
void ValidateKey(std::string_view key) {
    if (key.empty()) throw InvalidDataError("Key is empty. Key is ''");
    if (key == RegistryKey || key.find(Separator) != std::string_view::npos)
        throw InvalidDataError(fmt::format("Key would corrupt the key registry. Key is '{}'", key));
}

void Commit(const std::vector<std::string>& keys) {
    Preferences::SetString(RegistryKey, fmt::to_string(fmt::join(keys, std::string{Separator})));
    Preferences::Flush();
}

template <class T> void Write(std::string_view key, T value, void (*store)(std::string_view, T)) {
    ValidateKey(key);
    auto keys = GetAllKeys();
    // A known key keeps its place, which keeps the list in first-saved order and free of
    // duplicates.
    if (std::ranges::find(keys, key) == keys.end()) keys.emplace_back(key);
    store(key, std::move(value));
    Commit(keys);
}

void DeleteEach(const std::vector<std::string>& doomed) {
    auto keys = GetAllKeys();
    for (const std::string& key : doomed) {
        Preferences::Delete(key);
        // Erasing a key that is not listed changes nothing, so unregistered keys can be deleted
        // too.
        std::erase(keys, key);
    }
    Commit(keys);
}

}  // namespace

void Save(std::string_view key, bool value) { Save(key, value ? 1 : 0); }
void Save(std::string_view key, int value) { Write(key, value, Preferences::SetInt); }
void Save(std::string_view key, float value) { Write(key, value, Preferences::SetFloat); }
void Save(std::string_view key, const std::string& value) { Write(key, value, Preferences::SetString); }

// A stored number other than 1 reads as `false`.
bool Load(std::string_view key, bool defaultValue) { return Load(key, defaultValue ? 1 : 0) == 1; }
int Load(std::string_view key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }
float Load(std::string_view key, float defaultValue) { return Preferences::GetFloat(key, defaultValue); }
std::string Load(std::string_view key, const std::string& defaultValue) {
    return Preferences::GetString(key, defaultValue);
}

bool Has(std::string_view key) { return Preferences::Has(key); }

// Read afresh each time, so that a wipe of the store cannot leave a stale copy behind.
std::vector<std::string> GetAllKeys() {
    std::vector<std::string> keys;
    std::istringstream registry{Preferences::GetString(RegistryKey)};
    for (std::string key; std::getline(registry, key, Separator);)
        if (!key.empty()) keys.push_back(key);
    return keys;
}

// An empty `part` is found in every key, so `DeleteKeyContains` would then delete all the
// registered ones.
std::vector<std::string> FindKeys(std::string_view part) {
    auto keys = GetAllKeys();
    std::erase_if(keys, [part](const std::string& key) { return key.find(part) == std::string::npos; });
    return keys;
}

// An absent key counts from the default: with 10 and an `add` of 5, it stores 15.
void Add(std::string_view key, int defaultValue, int add) { Save(key, Load(key, defaultValue) + add); }

void Increment(std::string_view key, int defaultValue) { Add(key, defaultValue, 1); }

void Decrease(std::string_view key, int defaultValue, int decrease, bool minZero) {
    // With 3 stored, a decrease of 5 saves 0 under `minZero` and -2 without it.
    const int left = Load(key, defaultValue) - decrease;
    Save(key, minZero ? std::max(left, 0) : left);
}

void Decrement(std::string_view key, int defaultValue) { Decrease(key, defaultValue, 1, false); }

void Delete(std::string_view key) { DeleteEach({std::string{key}}); }

void DeleteKeyContains(std::string_view part) { DeleteEach(FindKeys(part)); }

void DeleteAll() {
    // The key list is a preference itself and goes with the rest, so `GetAllKeys` is empty
    // afterwards.
    Preferences::DeleteAll();
    Preferences::Flush();
}

}  // namespace Utils::DataSaver

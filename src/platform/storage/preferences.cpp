/*
 * Holds the preferences in memory and writes the whole map back through the save file, either on
 * Flush or once a change has waited long enough. The functions in Preferences all work on the
 * current PreferenceStore. Its _unsavedFor ties changes to writing: empty means there is nothing
 * to write, otherwise it counts the seconds that the oldest unsaved change has waited.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/preference_store.h"

PreferenceStore::PreferenceStore(SaveFile* file) : _file(file) {
    if (file != nullptr) _values = file->Load();
}

// Setting an equal value causes no write. The type counts as well: an int 1 over a float 1 is a
// change.
void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto found = _values.find(key);
    if (found == _values.end())
        _values.emplace(key, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    MarkChanged();
}

void PreferenceStore::Delete(std::string_view key) {
    if (_values.erase(std::string{key}) > 0) MarkChanged();
}

void PreferenceStore::DeleteAll() {
    _values.clear();
    MarkChanged();
}

void PreferenceStore::Flush() {
    if (!_unsavedFor) return;
    // Cleared first, so that after a failed store MarkChanged starts again from 0 and FlushWhenDue
    // waits its full time before the next attempt.
    _unsavedFor.reset();
    if (_file != nullptr && !_file->Store(_values)) MarkChanged();
}

void PreferenceStore::FlushWhenDue(float realSeconds) {
    constexpr float Patience = 1.5F;
    // Later changes do not restart the count, so steady changes cannot put off the write. With 0.5
    // seconds per call, the third call writes.
    if (_unsavedFor && (*_unsavedFor += realSeconds) >= Patience) Flush();
}

namespace Preferences {
namespace {

template <class T> T Get(std::string_view key, T fallback) {
    const PreferenceValues& values = PreferenceStore::Current().Values();
    const auto found = values.find(key);
    // Numbers are not converted: a key that holds the int 3 gives GetFloat its fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string fallback) { return Get(key, std::move(fallback)); }

void SetInt(std::string_view key, int value) { PreferenceStore::Current().Set(key, value); }
void SetFloat(std::string_view key, float value) { PreferenceStore::Current().Set(key, value); }
void SetString(std::string_view key, std::string value) {
    PreferenceStore::Current().Set(key, std::move(value));
}

bool Has(std::string_view key) { return PreferenceStore::Current().Values().contains(key); }
void Delete(std::string_view key) { PreferenceStore::Current().Delete(key); }
void DeleteAll() { PreferenceStore::Current().DeleteAll(); }
void Flush() { PreferenceStore::Current().Flush(); }

}  // namespace Preferences

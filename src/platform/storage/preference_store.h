#pragma once

#include "platform/base/sole.h"
#include "platform/storage/save_file.h"

#include <optional>
#include <string_view>

/// Holds the values behind `Preferences` and decides when they are written.
class PreferenceStore : public Sole<PreferenceStore> {
public:
    explicit PreferenceStore(SaveFile* file);
    ~PreferenceStore() { Flush(); }

    const PreferenceValues& Values() const { return _values; }
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    void Flush();
    /// Gathers changes for a moment before writing: the boost timer makes one in every frame.
    void FlushWhenDue(float realSeconds);

private:
    void MarkChanged() { _unsavedFor = _unsavedFor.value_or(0); }

    SaveFile* _file;
    PreferenceValues _values;
    std::optional<float> _unsavedFor;
};

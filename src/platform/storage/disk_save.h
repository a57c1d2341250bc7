#pragma once

#include "platform/storage/save_file.h"

#include <filesystem>
#include <optional>

/// One flat JSON object in a file. The version before it is kept as "<file>.previous"; a file that
/// cannot be read is set aside as "<file>.damaged-N".
class DiskSave : public SaveFile {
public:
    explicit DiskSave(std::filesystem::path path) : _path(std::move(path)) {}

    PreferenceValues Load() override;
    bool Store(const PreferenceValues& values) override;

private:
    std::filesystem::path Beside(const std::string& suffix) const {
        return std::filesystem::path{_path} += suffix;
    }
    void SetDamagedFileAside();

    std::filesystem::path _path;
    /// What the file holds now, while that is a good save.
    std::optional<std::string> _stored;
    bool _isDamaged = false;
    bool _hasComplained = false;
};

/// Where a program's user data goes: under $XDG_DATA_HOME, or else ~/.local/share.
std::filesystem::path UserDataDirectory(const std::string& program);

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Throws `std::system_error`, naming the file.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file by way of a temporary one, synced before it is renamed, so that a crash or a full
/// disk leaves either the old or the new content. Throws `std::system_error`, naming the file.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

/// The "assets" folder beside the running program.
std::filesystem::path AssetDirectory();

#pragma once

#include <string>
#include <string_view>

/// The player's persistent key-value store. A missing key, or one that holds another type, reads as
/// the fallback. Changes reach the disk on `Flush`, and by themselves within two seconds.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();
void Flush();

}  // namespace Preferences

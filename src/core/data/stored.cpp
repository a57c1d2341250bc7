#include "core/data/stored.h"

#include "core/m_utils.h"
#include "platform/storage/preferences.h"

#include <algorithm>

namespace Stored {
namespace {

/// Beyond what play can reach, and far enough from the end of `int` to add any reward to.
constexpr int Most = 1'000'000'000;

}  // namespace

bool Flag(std::string_view key, bool fallback) {
    return Preferences::GetInt(key, M_Utils::ToInt(fallback)) == 1;
}

void SetFlag(std::string_view key, bool value) { Preferences::SetInt(key, M_Utils::ToInt(value)); }

int Ordinal(std::string_view key) { return std::clamp(Preferences::GetInt(key, 1), 1, Most); }

int Count(std::string_view key) { return std::clamp(Preferences::GetInt(key), 0, Most); }

void AddTo(std::string_view key, int amount) { Preferences::SetInt(key, Count(key) + amount); }

}  // namespace Stored

#include "core/data/stored.h"

#include "core/m_utils.h"
#include "platform/storage/preferences.h"

#include <algorithm>
#include <limits>

namespace Stored {

bool Flag(std::string_view key, bool fallback) {
    return Preferences::GetInt(key, M_Utils::ToInt(fallback)) == 1;
}

void SetFlag(std::string_view key, bool value) { Preferences::SetInt(key, M_Utils::ToInt(value)); }

int Ordinal(std::string_view key) {
    return std::clamp(Preferences::GetInt(key, 1), 1, std::numeric_limits<int>::max() - 1);
}

void AddTo(std::string_view key, int amount) { Preferences::SetInt(key, Preferences::GetInt(key) + amount); }

}  // namespace Stored

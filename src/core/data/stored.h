#pragma once

#include <string_view>

/// The ways in which the data classes keep values in the preference store.
namespace Stored {

/// True only when the stored integer is exactly 1.
bool Flag(std::string_view key, bool fallback);
void SetFlag(std::string_view key, bool value);

/// Something counted from 1. Whatever the store holds, it is safe to index with and to add 1 to.
int Ordinal(std::string_view key);

/// The same for something counted from 0.
int Count(std::string_view key);

/// Adds to such a count.
void AddTo(std::string_view key, int amount);

}  // namespace Stored

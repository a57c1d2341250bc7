#pragma once

#include <concepts>
#include <utility>

namespace Utils {

/// A value that remembers whether it was ever given.
template <class T> struct BoolCache {
    T Value{};
    bool HasValue = false;

    BoolCache() = default;
    explicit BoolCache(T value) : Value(std::move(value)), HasValue(true) {}

    operator bool() const { return HasValue; }
    operator T() const requires(!std::same_as<T, bool>) { return Value; }
};

}  // namespace Utils

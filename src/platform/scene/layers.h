#pragma once

#include <cstdint>
#include <string_view>

/// A set of named layers. An object lies on one; rays and colliders filter by several.
class Layers {
public:
    Layers() = default;
    static Layers Named(std::string_view name);
    /// The layer's bit, or -1 when nothing has named it yet.
    static int NumberOf(std::string_view name);

    Layers operator|(Layers other) const { return Layers{_bits | other._bits}; }
    bool Includes(Layers other) const { return (_bits & other._bits) != 0; }
    bool operator==(const Layers&) const = default;

private:
    explicit Layers(std::uint32_t bits) : _bits(bits) {}

    std::uint32_t _bits = 0;
};

/*
 * Holds a colour as four float channels, with constexpr helpers to build, tint and blend it.
 */
#pragma once

#include <cstdint>

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](unsigned shift) {
            /* For 0xFF8000 this gives 1 for red, 128 / 255 or about 0.5 for green, and 0 for blue. */
            return static_cast<float>((rgb >> shift) & 0xFFU) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

/* The value t is not clamped, so one outside 0 to 1 extrapolates. */
constexpr Color Mix(Color from, Color to, float t) {
    const auto mix = [t](float x, float y) { return x * (1 - t) + y * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

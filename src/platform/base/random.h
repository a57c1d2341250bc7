#pragma once

#include "platform/base/geometry.h"
#include "platform/base/sole.h"

#include <cstdint>
#include <iterator>
#include <random>
#include <stdexcept>

/// Uniform random numbers that are the same for a seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed = 0) : _bits(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Int(int min, int max);
    /// From `min` to `max`, both included.
    float Float(float min, float max);
    Vec2 InsideUnitCircle();

    template <class Items> const auto& Pick(const Items& items) {
        if (std::empty(items)) throw std::out_of_range("nothing to pick from");
        return *std::next(std::begin(items), Int(0, static_cast<int>(std::size(items))));
    }

private:
    std::mt19937 _bits;
};

/// The stream that the rules draw from.
RandomStream& Random();

/// A second stream for what is only seen, so that new sparkles never change a seeded battle.
RandomStream& CosmeticRandom();

class RandomStreams : public Sole<RandomStreams> {
public:
    explicit RandomStreams(std::uint32_t seed) : rules(seed), cosmetic(~seed) {}

    RandomStream rules;
    RandomStream cosmetic;
};

/*
 * Maps Mersenne Twister draws to ranges and serves the two shared streams of the current
 * RandomStreams.
 */
#include "platform/base/random.h"

// The standard distributions differ between libraries, so the bits are mapped by hand.

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Multiply and shift keeps the result below max: span 6 and draw 2^31 give 3.
    return static_cast<int>(min + static_cast<std::int64_t>((_bits() * span) >> 32U));
}

float RandomStream::Float(float min, float max) {
    return static_cast<float>(
        std::lerp(double{min}, double{max}, static_cast<double>(_bits()) / std::mt19937::max()));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Without the root, points would crowd the centre.
    const float radius = std::sqrt(Float(0, 1));
    return DirectionAt(Float(0, 360)) * radius;
}

RandomStream& Random() { return RandomStreams::Current().rules; }

RandomStream& CosmeticRandom() { return RandomStreams::Current().cosmetic; }

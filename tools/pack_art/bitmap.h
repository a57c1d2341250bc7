#pragma once

#include "platform/base/geometry.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

struct SDL_Surface;

/// Premultiplied RGBA pixels, top row first.
class Bitmap {
public:
    using Pixel = glm::vec<4, std::uint8_t>;

    explicit Bitmap(Vec2i size, Pixel fill = Pixel{0});
    explicit Bitmap(SDL_Surface& straightAlpha);

    Vec2i Size() const { return _size; }
    const std::vector<Pixel>& Pixels() const { return _pixels; }
    Pixel& At(Vec2i point) { return _pixels[static_cast<std::size_t>(point.y) * _size.x + point.x]; }
    /// Beyond the edges the edge pixels repeat.
    Pixel Clamped(Vec2i point) const;

    Bitmap Halved() const;
    /// The corner and size of what is not transparent, with a pixel to spare.
    std::pair<Vec2i, Vec2i> InkBounds() const;
    /// Takes the brighter of each pair of pixels.
    void Merge(const Bitmap& other, Vec2i corner);
    void MakeOpaque();

private:
    Vec2i _size;
    std::vector<Pixel> _pixels;
};

template <class Visit> void ForEachPoint(Vec2i from, Vec2i to, Visit visit) {
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) visit(Vec2i{x, y});
}

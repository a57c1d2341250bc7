/*
 * Holds premultiplied pixels and the operations the packer needs: shrinking, trimming, stamping
 * one picture on another and turning a picture opaque. Colour is weighted by alpha once, in the
 * surface constructor, and the other methods rely on that, since averages and maxima of
 * premultiplied pixels need no special case for transparent ones. Reads go through Clamped
 * wherever a point may fall outside, while At does no range check.
 */
#include "pack_art/bitmap.h"

#include "platform/desktop/sdl.h"

Bitmap::Bitmap(Vec2i size, Pixel fill)
    : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

Bitmap::Bitmap(SDL_Surface& straightAlpha) : Bitmap(Vec2i{straightAlpha.w, straightAlpha.h}) {
    const SdlSurface rgba{
        OrThrow(SDL_ConvertSurfaceFormat(&straightAlpha, SDL_PIXELFORMAT_RGBA32, 0), "cannot convert")};
    ForEachPoint(Vec2i{0}, _size, [&](Vec2i point) {
        // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
        const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels) +
                            std::ptrdiff_t{point.y} * rgba->pitch + std::ptrdiff_t{point.x} * 4;
        // Adding 127 rounds to nearest: channel 200 at alpha 128 gives 25727 / 255 = 100.
        const auto weighted = [&](int channel) { return (bytes[channel] * bytes[3] + 127) / 255; };
        At(point) = Pixel{weighted(0), weighted(1), weighted(2), bytes[3]};
    });
}

Bitmap::Pixel Bitmap::Clamped(Vec2i point) const {
    const Vec2i inside = glm::clamp(point, Vec2i{0}, _size - 1);
    return _pixels[static_cast<std::size_t>(inside.y) * _size.x + inside.x];
}

/// Each new pixel is the mean of the area that it covers, which for an odd size is not quite 2 x 2.
Bitmap Bitmap::Halved() const {
    // Rounding up keeps a side of 1 at 1. Width 5 becomes 3 with a span of 5/3, so the first new
    // pixel takes all of source 0 and two thirds of source 1.
    Bitmap half{(_size + 1) / 2};
    const Vec2 span = Vec2{_size} / Vec2{half._size};
    ForEachPoint(Vec2i{0}, half._size, [&](Vec2i point) {
        const Box area{Vec2{point} * span, Vec2{point + 1} * span};
        glm::vec4 sum{0};
        ForEachPoint(glm::floor(area.min), glm::ceil(area.max), [&](Vec2i source) {
            const Vec2 overlap = area.Intersection({source, source + 1}).Size();
            sum += glm::vec4{Clamped(source)} * overlap.x * overlap.y;
        });
        half.At(point) = glm::min(sum / (span.x * span.y) + 0.5F, 255.0F);
    });
    return half;
}

std::pair<Vec2i, Vec2i> Bitmap::InkBounds() const {
    // Starting low at the far corner and high at zero lets the first inked pixel set both. A lone
    // pixel at x = 4 in a wide picture gives low 3, high 6 and size 3. With no ink, high stays 0
    // and a 1 x 1 region is returned, never an empty one.
    Vec2i low = _size;
    Vec2i high{0};
    ForEachPoint(Vec2i{0}, _size, [&](Vec2i point) {
        if (Clamped(point).a == 0) return;
        low = glm::min(low, glm::max(point - 1, 0));
        high = glm::max(high, glm::min(point + 2, _size));
    });
    return high.x == 0 ? std::pair{Vec2i{0}, Vec2i{1}} : std::pair{low, high - low};
}

void Bitmap::Merge(const Bitmap& other, Vec2i corner) {
    // The range is cut to this bitmap, so a corner may be negative or overhang.
    ForEachPoint(glm::max(corner, 0), glm::min(corner + other._size, _size),
                 [&](Vec2i point) { At(point) = glm::max(At(point), other.Clamped(point - corner)); });
}

void Bitmap::MakeOpaque() {
    // Divides the alpha back out, so 100 at alpha 128 becomes 199. Fully transparent pixels have
    // no colour to recover and turn black.
    for (Pixel& pixel : _pixels)
        pixel = pixel.a == 0 ? Pixel{0, 0, 0, 255} : Pixel{glm::ivec4{pixel} * 255 / int{pixel.a}};
}

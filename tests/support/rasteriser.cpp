#include "support/rasteriser.h"

#include "platform/render/atlas.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <tuple>

namespace {

using Mode = DrawList::Mode;
using Vec4 = glm::vec4;

/// An atlas page, read as a linear filter reads it: between the four nearest texels, clamped at its
/// edges.
class Page {
public:
    explicit Page(int page) : _size(Atlas::Get().pages.at(page).size) {
        const auto& file = Atlas::Get().pages.at(page).file;
        _bytes.resize(static_cast<std::size_t>(_size.x * _size.y) * 4);
        if (!std::ifstream{file, std::ios::binary}.read(_bytes.data(),
                                                        static_cast<std::streamsize>(_bytes.size())))
            throw std::runtime_error("cannot read " + file.string());
    }

    /// Premultiplied, from 0 to 1.
    Vec4 Sample(Vec2 at) const {
        const Vec2 texel = at * Vec2{_size} - 0.5F;
        const Vec2 floor = glm::floor(texel);
        const Vec2 t = texel - floor;
        const int x = static_cast<int>(floor.x);
        const int y = static_cast<int>(floor.y);
        return glm::mix(glm::mix(Fetch(x, y), Fetch(x + 1, y), t.x),
                        glm::mix(Fetch(x, y + 1), Fetch(x + 1, y + 1), t.x), t.y);
    }

private:
    Vec4 Fetch(int x, int y) const {
        x = std::clamp(x, 0, _size.x - 1);
        y = std::clamp(y, 0, _size.y - 1);
        const auto* texel = reinterpret_cast<const std::uint8_t*>(_bytes.data()) + (y * _size.x + x) * 4;
        return Vec4{texel[0], texel[1], texel[2], texel[3]} / 255.0F;
    }

    Vec2i _size;
    std::vector<char> _bytes;
};

/// Twice the signed area of a, b and p, worked out the same way whichever way round the edge is taken,
/// so that the triangles on its two sides agree exactly about a pixel centre that lies on it.
float Side(Vec2 a, Vec2 b, Vec2 p) {
    if (std::tie(a.y, a.x) > std::tie(b.y, b.x)) return -Side(b, a, p);
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// A pixel centre on an edge goes to one of its two sides only.
bool Covers(float side, Vec2 a, Vec2 b) {
    return side > 0 || (side == 0 && std::tie(a.y, a.x) < std::tie(b.y, b.x));
}

using Corners = std::array<const DrawList::Vertex*, 3>;

/// Lays one triangle, its corners in the order that gives it a positive area, onto the pixel centres that
/// it covers. A page is read when first needed.
void Fill(Picture& picture, Vec2i origin, const Corners& corner, const DrawList::Call& call,
          std::map<int, Page>& pages) {
    const auto [a, b, c] = std::tuple{corner[0]->position, corner[1]->position, corner[2]->position};
    const float area = Side(a, b, c);
    const Vec2i from = glm::max(origin, Vec2i{glm::floor(glm::min(a, glm::min(b, c)))});
    const Vec2i to = glm::min(origin + picture.size, Vec2i{glm::ceil(glm::max(a, glm::max(b, c)))});
    const Page* page = nullptr;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            const std::array weight{Side(b, c, centre), Side(c, a, centre), Side(a, b, centre)};
            if (!Covers(weight[0], b, c) || !Covers(weight[1], c, a) || !Covers(weight[2], a, b)) continue;
            if (call.mode != Mode::Blend && call.mode != Mode::Opaque)
                throw std::logic_error("a sheet is drawn over the picture");

            Vec4 color{0};
            Vec2 texture{0};
            for (std::size_t k = 0; k < 3; ++k) {
                const auto& rgba = corner[k]->color;
                color += weight[k] / area * Vec4{rgba[0], rgba[1], rgba[2], rgba[3]} / 255.0F;
                texture += weight[k] / area * corner[k]->texture;
            }
            if (page == nullptr) page = &pages.try_emplace(call.page, call.page).first->second;
            const Vec4 source = color * page->Sample(texture);
            const Vec3 laid = Vec3{source} * 255.0F;
            Vec3& pixel =
                picture.pixels[static_cast<std::size_t>((y - origin.y) * picture.size.x + x - origin.x)];
            pixel = call.mode == Mode::Opaque ? laid : glm::min(laid + pixel * (1 - source.a), Vec3{255});
        }
}

}  // namespace

Picture Rasterise(const DrawList& list, Vec2i origin, Vec2i size) {
    const Vec3 background = Vec3{list.background.r, list.background.g, list.background.b} * 255.0F;
    Picture picture{size, std::vector<Vec3>(static_cast<std::size_t>(size.x * size.y), background)};
    std::map<int, Page> pages;
    for (const DrawList::Call& call : list.calls)
        for (std::size_t first = 0; first < call.indexCount; first += 3) {
            Corners corner{};
            for (std::size_t k = 0; k < 3; ++k)
                corner[k] = &list.vertices[call.firstVertex + list.indices[call.firstIndex + first + k]];
            const float area = Side(corner[0]->position, corner[1]->position, corner[2]->position);
            if (area < 0) std::swap(corner[1], corner[2]);
            if (area != 0) Fill(picture, origin, corner, call, pages);
        }
    return picture;
}

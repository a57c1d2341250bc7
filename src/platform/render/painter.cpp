/*
 * Turns painted boxes into clipped, textured triangles at the end of a `DrawList`. `Aim` sets the
 * transform, alpha and clip that later `Paint` calls use. A stacked sprite goes through
 * `PaintLayers`, which calls `Paint` again for its layers; a single drawing goes through
 * `PaintSlices`, which picks an atlas region and hands up to nine pieces to `PaintQuad`. There the
 * crop is cut in the object's own units and the clip in screen pixels.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <span>

namespace {

struct Corner {
    Vec2 position;
    Vec2 texture;
    // Share of the brush's alpha at this corner; a cut interpolates it like the position, so a
    // ramp survives clipping.
    float strength = 1;
};

/// A quad, or what is left of it after two boxes have each cut off up to four corners.
struct Polygon {
    std::array<Corner, 12> corners;
    std::size_t count;

    std::span<Corner> Corners() { return {corners.data(), count}; }

    Box Bounds() const {
        Box bounds{corners[0].position, corners[0].position};
        for (std::size_t i = 1; i < count; ++i)
            bounds = {glm::min(bounds.min, corners[i].position), glm::max(bounds.max, corners[i].position)};
        return bounds;
    }

    /// Keeps the side of the line on which `sign * (coordinate - limit)` is not negative.
    void Cut(int axis, float limit, float sign) {
        // The corners are rewritten while the old outline is still being read, hence the copy.
        const Polygon whole = *this;
        count = 0;
        const auto keep = [this](const Corner& corner) {
            if (count < corners.size()) corners[count++] = corner;
        };
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Corner& from = whole.corners[i];
            const Corner& to = whole.corners[(i + 1) % whole.count];
            const float here = sign * (from.position[axis] - limit);
            const float there = sign * (to.position[axis] - limit);
            if (here >= 0) keep(from);
            if (here * there >= 0) continue;
            // The signs differ here, so the divisor is never zero. An edge from -5 to 15 cut at 0
            // gives t = -5 / -20 = 0.25, which lands on 0.
            const float t = here / (here - there);
            keep({glm::mix(from.position, to.position, t), glm::mix(from.texture, to.texture, t),
                  glm::mix(from.strength, to.strength, t)});
        }
    }

    void ClipTo(const Box& box) {
        const Box bounds = Bounds();
        for (const int axis : {0, 1}) {
            if (bounds.min[axis] < box.min[axis]) Cut(axis, box.min[axis], 1);
            if (bounds.max[axis] > box.max[axis]) Cut(axis, box.max[axis], -1);
        }
    }
};

/// One of the up to three bands of a nine-slice along one axis.
struct Band {
    float artFrom, artTo;
    float boxFrom, boxTo;

    float Map(float art) const { return glm::mix(boxFrom, boxTo, (art - artFrom) / (artTo - artFrom)); }
};

// `from` may exceed `to`, as it does for rows, so the edge takes the sign of the run. Length 40
// with border 10 over a box from 0 to 100 gives 0..10, 10..90 and 90..100; over a box only 12 long
// the edges shrink to 6 each and the middle vanishes.
std::array<Band, 3> Bands(float length, float border, float from, float to, float borderScale) {
    const float edge = std::copysign(std::min(border * borderScale, std::abs(to - from) / 2), to - from);
    return {{{0, border, from, from + edge},
             {border, length - border, from + edge, to - edge},
             {length - border, length, to - edge, to}}};
}

// Zero alpha makes premultiplied blending add the colour without dimming what lies behind. Red at
// alpha 0.5 becomes {128, 0, 0, 128}, or {128, 0, 0, 0} when it glows.
std::array<std::uint8_t, 4> Premultiplied(Color color, bool glows) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0F, 1.0F) * 255));
    };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a),
            byte(glows ? 0 : color.a)};
}

}  // namespace

Painter::Painter(DrawList& list, Vec2 screenSize, int textureLimit)
    : _list(list), _screen{Vec2{0}, screenSize}, _textureLimit(textureLimit) {}

// Only alpha and clip are taken from the state; a nudge has to be part of `toScreen` already.
void Painter::Aim(const Affine& toScreen, const DrawState& state) {
    _toScreen = toScreen;
    _alpha = state.alpha;
    _clip = state.clip;
}

void Painter::Paint(const Sprite& sprite, const Box& box, Brush brush) {
    const SpriteData& data = *(sprite ? sprite : Atlas::Get().blank).Data();
    brush.color = brush.color * data.tint;
    // A box with its ends swapped is dropped like an empty one, so mirroring has to come from a
    // transform.
    if (brush.color.a * _alpha < 0.002F || box.min.x >= box.max.x || box.min.y >= box.max.y) return;
    if (data.regions.empty())
        PaintLayers(data, box, brush);
    else
        PaintSlices(data, box, brush);
}

void Painter::PaintLayers(const SpriteData& stack, const Box& box, const Brush& brush) {
    // Maps the stack's units, counted from its centre, onto the box. Layer offsets count y
    // downwards, hence the flip below.
    const Affine toBox = brush.placement * Affine::Of(box.Centre(), box.Size() / stack.size);
    for (const SpriteLayer& layer : stack.layers) {
        if (!layer.sprite) continue;
        Brush layerBrush = brush;
        layerBrush.color = brush.color * layer.tint;
        layerBrush.placement = toBox * Affine::Of(layer.offset * Vec2{1, -1}, layer.scale, layer.rotation);
        Paint(layer.sprite, Box::Around(Vec2{0}, layer.size == Vec2{0} ? layer.sprite.Size() : layer.size),
              layerBrush);
    }
}

/// The smallest size that is still sharp. The sharpest pages are large, and an ordinary monitor would
/// need them only for the instant of some pop, so it does without.
const AtlasRegion& Painter::RegionFor(const SpriteData& sprite, float pixelsPerUnit) const {
    constexpr float OrdinaryScreenHeight = 1500;
    constexpr float Leeway = 0.85F;
    const auto& regions = sprite.regions;
    const bool skipsSharpest =
        _screen.max.y < OrdinaryScreenHeight && regions[0].density > Atlas::EverydayDensity;

    // Regions are searched from the sharpest down, and the clamp keeps at least the last one
    // usable. With densities 4, 2, 1 and no sizes skipped, 2.3 pixels per unit asks for 1.955, so
    // the search stops at 2.
    std::size_t pick =
        std::min<std::size_t>(std::max(_textureLimit, skipsSharpest ? 1 : 0), regions.size() - 1);
    while (pick + 1 < regions.size() && regions[pick + 1].density >= pixelsPerUnit * Leeway) ++pick;
    return regions[pick];
}

void Painter::PaintSlices(const SpriteData& sprite, const Box& box, const Brush& brush) {
    const Affine toScreen = _toScreen * brush.placement;
    const Box bounds = toScreen.BoundsOf(box);
    if (!bounds.Overlaps(_clip.value_or(_screen))) return;

    const bool isSliced = sprite.border != Vec2{0};
    // Screen pixels per art unit. A sliced sprite's borders keep their scale however far the box
    // is stretched, so the box size doesn't count for it.
    const Vec2 density = toScreen.Stretch() * (isSliced ? Vec2{brush.borderScale} : box.Size() / sprite.size);
    const AtlasRegion& region = RegionFor(sprite, std::max(density.x, density.y));

    Brush sliceBrush = brush;
    // The object's alpha enters here and not in `Paint`, which runs again for every nested layer
    // and would multiply it in repeatedly.
    sliceBrush.color.a *= _alpha;
    if (sprite.isOpaque && sliceBrush.color.a >= 1 && !brush.glows && brush.mode == DrawList::Mode::Blend) {
        sliceBrush.mode = DrawList::Mode::Opaque;
        // A backdrop over the whole screen makes all before it wasted work.
        const Box cover = Box::Around(bounds.Centre(), bounds.Size() + 1.0F);
        // Bounds of a turned box include corners it doesn't fill, so only a level one counts. The
        // extra pixel lets a box that falls short by up to half a pixel on each side still pass as
        // covering.
        if (cover.Intersection(_screen) == _screen && toScreen.x.y == 0 && !_clip && brush.crop == nullptr)
            _list.Clear();
    }

    const auto toTexture = [&](Vec2 art) {
        return region.texture.At((art - region.area.min) / region.area.Size());
    };
    // The drawing counts y downwards and the box upwards.
    for (const Band& row : Bands(sprite.size.y, sprite.border.y, box.max.y, box.min.y, brush.borderScale)) {
        // Drops the outer rows when the border is 0, and the middle one when the edges have used
        // up the box.
        if (row.boxFrom == row.boxTo) continue;
        for (const Band& column :
             Bands(sprite.size.x, sprite.border.x, box.min.x, box.max.x, brush.borderScale)) {
            // Only art inside the region's area is painted, and `Map` trims the box to match: if
            // art 10..30 fills 10..90 and the area starts at 15, painting starts at 30.
            const Box art =
                region.area.Intersection({{column.artFrom, row.artFrom}, {column.artTo, row.artTo}});
            // Also catches columns without art width, for which `Map` would divide by zero.
            if (art.min.x >= art.max.x || art.min.y >= art.max.y) continue;
            PaintQuad(
                region.page,
                {{column.Map(art.min.x), row.Map(art.min.y)}, {column.Map(art.max.x), row.Map(art.max.y)}},
                {toTexture(art.min), toTexture(art.max)}, sliceBrush);
        }
    }
}

void Painter::PaintQuad(int page, const Box& box, const Box& texture, const Brush& brush) {
    // Position and texture are taken at the same fraction, so the box's y may run against the
    // texture's.
    const auto corner = [&](Vec2 at) { return Corner{brush.placement(box.At(at)), texture.At(at)}; };
    Polygon polygon{{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, 4};
    const bool ramps = brush.crop != nullptr && brush.strengthAcross != Vec2{1};
    if (brush.crop != nullptr) polygon.ClipTo(*brush.crop);
    // Must come before the move to screen space, since the crop is in the object's units.
    // Strengths {0, 1} over a crop from 0 to 10 give 0.25 at x = 2.5.
    if (ramps) {
        const Box& crop = *brush.crop;
        for (Corner& point : polygon.Corners())
            point.strength = glm::mix(brush.strengthAcross.x, brush.strengthAcross.y,
                                      (point.position.x - crop.min.x) / (crop.max.x - crop.min.x));
    }
    for (Corner& point : polygon.Corners()) point.position = _toScreen(point.position);
    polygon.ClipTo(_clip ? _clip->Intersection(_screen) : _screen);
    // Leaving before a call is opened keeps empty calls out of the list.
    if (polygon.count < 3) return;

    auto& calls = _list.calls;
    // Only the last call is extended; joining an earlier one would change what covers what.
    if (calls.empty() || calls.back().page != page || calls.back().mode != brush.mode)
        calls.push_back({page, brush.mode, _list.vertices.size(), _list.indices.size()});
    DrawList::Call& call = calls.back();

    const auto color = Premultiplied(brush.color, brush.glows);
    // Indices count from the call's own first vertex, not from the start of the list.
    const int first = static_cast<int>(call.vertexCount);
    for (const auto& [position, texel, strength] : polygon.Corners()) {
        const auto shade =
            ramps ? Premultiplied(brush.color.WithAlpha(brush.color.a * strength), brush.glows) : color;
        // Screen positions count y upwards from the bottom; vertices count it from the top.
        _list.vertices.push_back({{position.x, _screen.max.y - position.y}, shade, texel});
    }
    // Cutting a convex outline leaves it convex, so a fan from the first corner fills it: five
    // corners give (0,1,2), (0,2,3), (0,3,4).
    for (int i = 2; i < static_cast<int>(polygon.count); ++i)
        _list.indices.insert(_list.indices.end(), {first, first + i - 1, first + i});
    call.vertexCount += polygon.count;
    call.indexCount += (polygon.count - 2) * 3;
}

#pragma once

#include "platform/render/sprite.h"

#include <filesystem>
#include <map>
#include <unordered_map>

/// One size of a drawing, trimmed of its transparent margin.
struct AtlasRegion {
    int page;
    /// Pixels per art unit.
    float density;
    /// On the page, as fractions of it.
    Box texture;
    /// The part of the drawing that it shows.
    Box area;
};

struct SpriteData {
    std::string name;
    Vec2 size{0};
    /// The nine-slice border at the sides, and at top and bottom.
    Vec2 border{0};
    bool isOpaque = false;
    Color tint{};
    /// From the sharpest down, each half as wide as the one before. Empty for a stack.
    std::vector<AtlasRegion> regions{};
    std::vector<SpriteLayer> layers{};
};

/// The game's one typeface, measured at `Font::Size` units.
struct Font {
    static constexpr float Size = 100;
    static constexpr int OutlineWidth = 11;
    static constexpr int OutlineDrop = 7;

    struct Glyph {
        Sprite fill;
        /// Larger than the fill by the outline's width all round, and by its drop below.
        Sprite outline;
        /// From the pen to the fill's left edge.
        float left;
        float advance;
    };

    /// From a glyph's top edge down to the middle of a capital.
    float middle = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

/// The index of what the build packed from assets/art. It holds no pixels, so it also serves headless.
class Atlas {
public:
    /// A file of premultiplied RGBA bytes, top row first.
    struct Page {
        std::filesystem::path file;
        Vec2i size;
    };

    /// A drawing's sharpest size goes on pages that only tall screens load, unless it has no more than
    /// this many pixels per art unit.
    static constexpr float EverydayDensity = 0.72F;

    /// Reads the index on first use. Throws, naming the file, when it is missing.
    static const Atlas& Get();

    std::vector<Page> pages;
    std::unordered_map<std::string, Sprite> sprites;
    Font font;
    /// Plain white, for drawing plain colour without a change of texture.
    Sprite blank;
};

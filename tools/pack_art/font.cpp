/*
 * Turns a font into drawings and a table of measures. Each character is rendered in white, stored
 * as a fill, then stamped repeatedly to make its outline, and both go to the caller's list under
 * names ending in the character's code. The JSON returned holds the glyph measures, the pair
 * kerning and the middle line of the capitals. The library must be initialised before the font is
 * opened, and the font handle stays alive until the kerning is measured.
 */
#include "pack_art/drawing.h"
#include "platform/desktop/sdl.h"
#include "platform/render/atlas.h"

#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;

std::u16string Characters() {
    std::u16string characters = u"×·…’–—";
    for (char16_t ascii = ' '; ascii <= '~'; ++ascii) characters += ascii;
    return characters;
}

struct Metrics {
    int left, right, bottom, top, advance;
};

Metrics MetricsOf(TTF_Font& font, char16_t character) {
    Metrics m{};
    TTF_GlyphMetrics(&font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
}

int WidthOf(TTF_Font& font, std::vector<Uint16> text) {
    // The library reads up to a zero, so one is added to this function's own copy of the text.
    text.push_back(0);
    int width = 0;
    TTF_SizeUNICODE(&font, text.data(), &width, nullptr);
    return width;
}

/// The glyph stamped all round a circle, and again lower down: the outline and its dropped copy in one.
Bitmap OutlineOf(const Bitmap& fill) {
    constexpr int Reach = Font::OutlineWidth;
    // Stamps land at corners from 0 to 2 * Reach, and OutlineDrop further down, so this size holds
    // the last one exactly.
    Bitmap outline{fill.Size() + Vec2i{2 * Reach, 2 * Reach + Font::OutlineDrop}};
    ForEachPoint(Vec2i{-Reach}, Vec2i{Reach + 1, Reach + Font::OutlineDrop + 1}, [&](Vec2i offset) {
        // Distance to the vertical segment from 0 to OutlineDrop, not to a point, which sweeps the
        // circle downwards.
        const float distance =
            glm::length(Vec2{offset.x, offset.y - std::clamp(offset.y, 0, Font::OutlineDrop)});
        const bool isRim = distance > Reach - 1.2F && distance < Reach + 0.4F;
        // The rim stamps shape the edge. Inside it, only offsets with both parts divisible by 5
        // are stamped, which fills the middle with far fewer merges.
        if (isRim || (distance < Reach && offset % 5 == Vec2i{0})) outline.Merge(fill, offset + Reach);
    });
    return outline;
}

nlohmann::json KerningOf(TTF_Font& font) {
    // Between two full stops, so that an overhanging glyph does not count as wider.
    const auto widthOf = [&](std::vector<Uint16> text) {
        text.insert(text.begin(), '.');
        text.push_back(' ');
        return WidthOf(font, text);
    };
    nlohmann::json pairs = nlohmann::json::array();
    // The range also takes in the six punctuation marks between Z and a.
    for (Uint16 first = 'A'; first <= 'z'; ++first)
        for (Uint16 second = 'A'; second <= 'z'; ++second) {
            // A space between the two letters breaks their kerning, so the difference, less the
            // space's own advance, is the kerning. Widths of 50 and 62 with an advance of 10 give
            // -2, which is kept; -1, 0 and 1 are dropped.
            const int kerning =
                widthOf({first, second}) - widthOf({first, ' ', second}) + MetricsOf(font, ' ').advance;
            const bool isLigature = first == 'f';
            if (std::abs(kerning) > 1 && !isLigature) pairs.push_back({first, second, kerning});
        }
    return pairs;
}

}  // namespace

nlohmann::json ReadFont(const std::filesystem::path& file, std::vector<Drawing>& drawings) {
    TTF_Init();
    const FontHandle font{OrThrow(TTF_OpenFont(file.c_str(), static_cast<int>(Font::Size)), file.string())};

    nlohmann::json glyphs;
    for (const char16_t character : Characters()) {
        const SdlSurface surface{
            OrThrow(TTF_RenderGlyph_Blended(font.get(), character, {255, 255, 255, 255}), "no glyph")};
        const Bitmap fill{*surface};
        const Bitmap outline = OutlineOf(fill);
        drawings.push_back({"glyph/" + std::to_string(character), fill.Size(), fill});
        drawings.push_back({"outline/" + std::to_string(character), outline.Size(), outline});
        const Metrics metrics = MetricsOf(*font, character);
        // Only an overhang to the left is recorded: a left of -3 stays -3, while 2 becomes 0.
        glyphs.push_back({int{character}, std::min(metrics.left, 0), metrics.advance});
    }
    // Half a capital's height above the baseline, measured from the top of the line: an ascent of
    // 40 and an H of 30 give 25.
    return {{"middle", TTF_FontAscent(font.get()) - MetricsOf(*font, 'H').top / 2},
            {"glyphs", glyphs},
            {"kerning", KerningOf(*font)}};
}

/*
 * Breaks tagged text into lines, finds a scale at which they fit the rectangle, and paints
 * outlines, letters and icons. `Current` keeps the finished typesetting and rebuilds it when the
 * text, style or rectangle changes; drawing and the size queries all go through it. Measurements
 * stay in font units until the scale is applied.
 */
#include "platform/ui/text.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rich_text.h"

#include <algorithm>
#include <limits>
#include <span>

// Lines are set at the font's own size and scaled as a whole when they are drawn.
namespace {

constexpr float LineHeight = Font::Size * 1.2F;
constexpr float IconSize = Font::Size * 1.1F;

// `x` is the pen's distance from the start of the line, and `glyph` is null for an icon.
struct Mark {
    TextSymbol symbol;
    const Font::Glyph* glyph;
    float x;
};

struct TextLine {
    std::vector<Mark> marks;
    float width = 0;
};

TextLine SetLine(std::span<const TextSymbol> symbols) {
    const Font& font = Atlas::Get().font;
    TextLine line;
    char32_t previous = 0;
    for (const TextSymbol& symbol : symbols) {
        // Kerning moves the pen before the mark is recorded, so it shifts this letter and all that
        // follow in the line.
        if (const auto pair = font.kerning.find({previous, symbol.character}); pair != font.kerning.end())
            line.width += pair->second;
        previous = symbol.character;
        // Characters that the font lacks appear as "?", so the font must have that glyph: `at`
        // throws otherwise.
        const Font::Glyph* glyph =
            symbol.icon ? nullptr
                        : &font.glyphs.at(font.glyphs.contains(symbol.character) ? symbol.character : '?');
        line.marks.push_back({symbol, glyph, line.width});
        line.width += glyph != nullptr ? glyph->advance : IconSize * 1.1F;
    }
    return line;
}

std::vector<TextLine> SetLines(std::span<const TextSymbol> symbols, float wrapAt) {
    std::vector<TextLine> lines;
    // The `<=` yields a line for empty text and for the end of a text that closes with a break.
    // `Width` relies on there being at least one line.
    for (std::size_t start = 0; start <= symbols.size();) {
        std::size_t end = start;
        while (end < symbols.size() && symbols[end].character != '\n') ++end;
        TextLine line = SetLine(symbols.subspan(start, end - start));
        // Gives back words until it fits, or only one is left.
        for (std::size_t space = end; line.width > wrapAt && space-- > start + 1;) {
            if (symbols[space].character != ' ') continue;
            end = space;
            line = SetLine(symbols.subspan(start, end - start));
        }
        lines.push_back(std::move(line));
        // Skips the line break or the space at which the line was broken.
        start = end + 1;
    }
    return lines;
}

}  // namespace

// The first three members are the inputs that `Current` compares; the rest is worked out from them
// by `Fit`.
struct Text::Typeset {
    std::string text;
    TextStyle style;
    Vec2 room;

    std::vector<TextLine> lines{};
    /// The object's units per font unit.
    float scale = 1;

    float Margin() const { return style.outline ? Font::OutlineWidth : 0; }

    float Width() const {
        return std::ranges::max_element(lines, {}, &TextLine::width)->width + 2 * Margin();
    }

    /// The largest scale at which the lines, as they are broken now, fit.
    float ScaleThatFits() const {
        // The first line counts with the letter size and the others with the line height. The
        // lower bound of 1 avoids dividing by zero for empty text.
        const Vec2 size{Width(), Font::Size + LineHeight * static_cast<float>(lines.size() - 1)};
        return std::min(room.x / std::max(size.x, 1.0F), room.y / size.y);
    }

    void Fit() {
        constexpr int Attempts = 12;
        const auto symbols = ParseRichText(text);
        scale = style.size / Font::Size;
        // A smaller scale leaves more font units per line, so the text is broken again at each
        // step: a room of 300 holds 600 units at scale 0.5. The twelfth attempt is at about half
        // the size.
        for (int attempt = 1;; ++attempt, scale *= 0.94F) {
            lines = SetLines(symbols,
                             style.wraps ? room.x / scale - 2 * Margin() : std::numeric_limits<float>::max());
            if (!style.wraps || attempt == Attempts || ScaleThatFits() >= scale) break;
        }
        // Covers text that does not wrap or still does not fit after the last attempt, by
        // shrinking the lines as they are broken.
        scale = std::min(scale, ScaleThatFits());
    }

    /// Calls `visit` with each mark and the point where its pen meets the middle of its line.
    template <class Visit> void ForEachMark(Visit visit) const {
        const float side = style.align == TextStyle::Align::Left    ? 0
                           : style.align == TextStyle::Align::Right ? 1
                                                                    : 0.5F;
        // Positions count from the centre of the rectangle, with y upwards. In a width of 600, a
        // line of 400 starts at -300, -200 or -100 for left, centre and right.
        const float width = room.x / scale - 2 * Margin();
        float y = LineHeight * static_cast<float>(lines.size() - 1) / 2;
        for (const TextLine& line : lines) {
            const float start = (width - line.width) * side - width / 2;
            // Spaces need no paint; their advance is already in the `x` of the marks after them.
            for (const Mark& mark : line.marks)
                if (mark.symbol.character != ' ') visit(mark, Vec2{start + mark.x, y});
            y -= LineHeight;
        }
    }
};

Text::Text(std::string words, TextStyle textStyle) : text(std::move(words)), style(textStyle) {}

// Defined here because `unique_ptr` needs the complete `Typeset` to delete it.
Text::~Text() = default;

const Text::Typeset& Text::Current() const {
    const Vec2 room = Object().Size();
    // `color` and `icons` do not affect the layout, so changing them needs no new typesetting. A
    // rebuild invalidates references returned earlier.
    if (!_typeset || _typeset->text != text || _typeset->style != style || _typeset->room != room) {
        _typeset = std::make_unique<Typeset>(Typeset{text, style, room});
        _typeset->Fit();
    }
    return *_typeset;
}

float Text::FittedSize() const { return Current().scale * Font::Size; }

float Text::FittedWidth() const { return Current().Width() * Current().scale; }

void Text::Draw(Painter& painter) const {
    const Typeset& typeset = Current();
    // An empty rectangle gives scale 0, by which `ForEachMark` would divide.
    if (!(typeset.scale > 0)) return;
    const Affine placement = Affine::Of(Object().LocalBox().Centre(), Vec2{typeset.scale});
    const auto paint = [&](const Sprite& sprite, Box box, Color ink) {
        painter.Paint(sprite, box, {.color = ink.WithAlpha(ink.a * color.a), .placement = placement});
    };
    const auto centreOf = [middle = Atlas::Get().font.middle](const Font::Glyph& glyph, Vec2 pen) {
        // Glyph images hang from a common height, `middle` above the pen, so the centre lies half
        // their size to the right and down.
        return pen + Vec2{glyph.left, middle} + glyph.fill.Size() * Vec2{0.5F, -0.5F};
    };

    // All outlines first, or one letter's would cut into its neighbour.
    if (style.outline)
        typeset.ForEachMark([&](const Mark& mark, Vec2 pen) {
            if (mark.glyph == nullptr) return;
            const Sprite& outline = mark.glyph->outline;
            paint(outline,
                  Box::Around(centreOf(*mark.glyph, pen) - Vec2{0, Font::OutlineDrop / 2.0F}, outline.Size()),
                  *style.outline);
        });
    typeset.ForEachMark([&](const Mark& mark, Vec2 pen) {
        // The text's alpha is applied in `paint`, so its own colour goes in opaque here; otherwise
        // an alpha of 0.5 would count twice and give 0.25. Icons take only that alpha, and their
        // number must be an index into `icons`, or `at` throws.
        if (mark.glyph != nullptr)
            paint(mark.glyph->fill, Box::Around(centreOf(*mark.glyph, pen), mark.glyph->fill.Size()),
                  mark.symbol.color.value_or(color.WithAlpha(1)));
        else
            paint(icons.at(*mark.symbol.icon), Box::Around(pen + Vec2{IconSize / 2, 0}, Vec2{IconSize}), {});
    });
}

/*
 * Splits tagged UTF-8 text into characters and icons. The parser tries the tags first at every
 * position and otherwise takes one character, so a malformed tag comes out letter by letter. Open
 * colours form a stack whose top colours the characters that follow.
 */
#include "platform/ui/rich_text.h"

#include <bit>
#include <charconv>

namespace {

bool Take(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found) text.remove_prefix(prefix.size());
    return found;
}

/// Takes `opening`, a number and ">", or nothing at all.
std::optional<int> TakeNumberTag(std::string_view& text, std::string_view opening, int base) {
    // Works on a copy, so `text` stays untouched when the number is missing or overflows or the
    // ">" is absent.
    std::string_view rest = text;
    if (!Take(rest, opening)) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number, base);
    rest.remove_prefix(end - rest.data());
    if (error != std::errc{} || !Take(rest, ">")) return std::nullopt;
    text = rest;
    return number;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto takeByte = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = takeByte();
    // The leading one bits give the length in bytes, 0 for ASCII. For C3 A9 that is 2, the mask 1F
    // leaves 3, and 3 << 6 | 29 gives E9, "é". A sequence cut off by the end of the text stops
    // early.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length && !text.empty(); ++i) character = character << 6U | (takeByte() & 0x3FU);
    return character;
}

}  // namespace

std::vector<TextSymbol> ParseRichText(std::string_view text) {
    std::vector<TextSymbol> symbols;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (Take(text, "<br>")) {
            symbols.push_back({'\n'});
        } else if (Take(text, "</color>")) {
            // A closing tag with nothing open is swallowed without effect.
            if (!colors.empty()) colors.pop_back();
        } else if (const auto rgb = TakeNumberTag(text, "<color=#", 16)) {
            colors.push_back(Color::Hex(*rgb));
        } else if (const auto icon = TakeNumberTag(text, "<sprite=", 10)) {
            symbols.push_back({.icon = icon});
        } else {
            symbols.push_back({.character = TakeCharacter(text),
                               .color = colors.empty() ? std::nullopt : std::optional{colors.back()}});
        }
    }
    return symbols;
}

#pragma once

#include "platform/base/color.h"

#include <optional>
#include <string_view>
#include <vector>

/// One character or inline picture of a tagged text. A line break is the character '\n'.
struct TextSymbol {
    char32_t character = 0;
    std::optional<int> icon{};
    /// From the innermost open colour tag.
    std::optional<Color> color{};

    bool operator==(const TextSymbol&) const = default;
};

/// Reads UTF-8 with `<br>`, `<color=#RRGGBB>`, `</color>` and `<sprite=N>`. Anything else is plain text.
std::vector<TextSymbol> ParseRichText(std::string_view text);

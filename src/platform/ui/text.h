#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct TextStyle {
    enum class Align { Left, Centre, Right };

    float size = 40;
    Align align = Align::Centre;
    /// An outline over a dropped copy of itself; none for plain letters.
    std::optional<Color> outline{};
    /// Breaks lines between words to stay inside the rectangle.
    bool wraps = false;

    bool operator==(const TextStyle&) const = default;
};

/// Writes in its object's rectangle, centred vertically, and shrinks as far as it must to fit.
/// Tags: `<br>`, `<color=#RRGGBB>` (may be left open), `</color>` and `<sprite=N>`.
class Text : public Drawable {
public:
    std::string text;
    TextStyle style;
    /// What the sprite tags stand for.
    std::vector<Sprite> icons;

    explicit Text(std::string words = {}, TextStyle textStyle = {});
    ~Text() override;

    /// The letter size after shrinking.
    float FittedSize() const;
    /// The width of the longest line as it is drawn.
    float FittedWidth() const;

    void Draw(Painter& painter) const override;

private:
    struct Typeset;

    const Typeset& Current() const;

    mutable std::unique_ptr<Typeset> _typeset;
};

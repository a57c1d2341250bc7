/*
 * Stacks two labels of equal size, the ink one first so that the coloured one covers it, and sets
 * them apart by a twentieth of the size, or 3 units at size 60.
 */
#include "content/kit/heading.h"

#include "content/kit/widgets.h"
#include "screens/adaptation/text_with_underlay.h"

TextWithUnderlay& Kit::Heading(SceneObject& parent, std::string name, const Rect& rect, float size,
                               Color color) {
    SceneObject& holder = Group(parent, std::move(name), rect);
    auto& heading = holder.Add<TextWithUnderlay>();
    heading.text_2 = Label(holder, "", Rect::Stretched(), size, Palette::Ink);
    heading.text_1 = Label(holder, "", Rect::Stretched(), size, color);
    heading.offset = {0, size * 0.05F};
    // Comes last, since it has to see both labels and the offset.
    heading.OnValuesChanged();
    return heading;
}

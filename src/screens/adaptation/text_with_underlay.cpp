/*
 * Hands one string to both texts and shifts the rear one by the negated offset, so (2, -3) puts it
 * at (-2, 3).
 */
#include "screens/adaptation/text_with_underlay.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

void TextWithUnderlay::SetText(const std::string& words) { text_1->text = text_2->text = words; }

void TextWithUnderlay::OnValuesChanged() {
    if (!text_1 || !text_2) return;
    SetText(text);
    text_2->Object().SetLocalPosition(-offset);
    // Once filled in from the front text, the size no longer follows it.
    if (fontSize != 0)
        text_1->style.size = text_2->style.size = fontSize;
    else
        fontSize = text_1->style.size;
}

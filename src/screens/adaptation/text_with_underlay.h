#pragma once

#include "platform/base/geometry.h"
#include "platform/editor/editor.h"

#include <string>

class Text;

/// Draws a text twice, the second copy offset behind the first.
class TextWithUnderlay : public Behaviour, public EditHandler {
public:
    Vec2 offset{0};
    /// In front, and behind.
    Ref<Text> text_1;
    Ref<Text> text_2;
    std::string text;
    /// 0 takes the size of `text_1`.
    float fontSize = 0;

    void SetText(const std::string& words);
    /// For whoever sets the fields above: carries them over to the two texts.
    void OnValuesChanged() override;
};

#pragma once

#include "platform/scene/scene_object.h"

#include <string>

class Text;

/// Words between asterisks are set off in colour.
std::string Emphasised(std::string_view words);

/// A speech bubble without a tail. It is the text's parent.
Text& AddBubble(SceneObject& parent, const Rect& rect, std::string_view words, float size = 50);

struct Caption {
    /// Hidden at first.
    SceneObject& root;
    SceneObject& bubble;
    Text& text;
};

/// The keeper and her speech bubble, across the column at `y` from the top and 250 high. Presses pass
/// through. `layer` is as large as the column.
Caption AddCaption(SceneObject& layer, std::string name, float y, std::string_view words);

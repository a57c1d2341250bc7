#pragma once

#include "platform/base/color.h"
#include "platform/scene/scene_object.h"

class TextWithUnderlay;

namespace Kit {

/// An empty label over a dropped ink copy of itself.
TextWithUnderlay& Heading(SceneObject& parent, std::string name, const Rect& rect, float size,
                          Color color = {});

}  // namespace Kit

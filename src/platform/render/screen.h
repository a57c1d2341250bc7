#pragma once

#include "platform/base/geometry.h"

namespace Screen {

/// In pixels. The origin is the lower left corner.
Vec2 Size();

/// How many of the sharpest texture sizes are left unused, each half as wide as the one before.
int TextureLimit();
void SetTextureLimit(int skippedSizes);

}  // namespace Screen

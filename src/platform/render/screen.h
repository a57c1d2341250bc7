#pragma once

#include "platform/base/geometry.h"
#include "platform/base/sole.h"

namespace Screen {

/// In pixels. The origin is the lower left corner.
Vec2 Size();

/// How many of the sharpest texture sizes are left unused, each half as wide as the one before.
int TextureLimit();
void SetTextureLimit(int skippedSizes);

}  // namespace Screen

/// What `Screen` reads.
class ScreenState : public Sole<ScreenState> {
public:
    Vec2 size{1};
    int textureLimit = 0;
};

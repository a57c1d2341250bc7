/*
 * Passes reads and writes on to the current `ScreenState`, raising a negative texture limit to 0.
 */
#include "platform/render/screen.h"

#include <algorithm>

namespace Screen {

Vec2 Size() { return ScreenState::Current().size; }
int TextureLimit() { return ScreenState::Current().textureLimit; }
void SetTextureLimit(int skippedSizes) { ScreenState::Current().textureLimit = std::max(skippedSizes, 0); }

}  // namespace Screen

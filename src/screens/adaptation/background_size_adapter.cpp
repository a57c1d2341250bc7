/*
 * Sizes a background picture to cover the canvas while keeping its proportions. It adapts on the
 * first frame and again a second later, and, if the flags ask for it, in every frame or when
 * values change. Each pass starts from the sprite's own size, so repeating it does not build up
 * rounding.
 */
#include "screens/adaptation/background_size_adapter.h"

#include "platform/scene/scene_object.h"
#include "platform/timing/tween.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace {

/// By then the canvas has long taken its final size.
constexpr float SecondsToSettle = 1;

Vec2 Scaled(float width, float height, float factor) { return glm::trunc(Vec2{width, height} * factor); }

}  // namespace

void BackgroundSizeAdapter::OnFirstFrame() {
    Adapt();
    Tween::After(*this, SecondsToSettle, [this] { Adapt(); }).OnEngineTime();
}

void BackgroundSizeAdapter::OnFrame() {
    if (AdaptInUpdate) Adapt();
}

void BackgroundSizeAdapter::OnValuesChanged() {
    if (AdaptInEditor) Adapt();
}

void BackgroundSizeAdapter::Adapt() {
    const Vec2 picture = Object().Get<Image>().sprite.Size();
    const Vec2 area = Canvas->Size();
    const Vec2 size = GetSizes(picture.x, picture.y, area.x, area.y);
    // The proportions are kept, so the width alone gives the scale.
    if (isAdaptedWithScale)
        Object().SetScale(size.x / Object().Size().x);
    else
        Object().SetSize(size);
}

Vec2 BackgroundSizeAdapter::GetSizes(float width, float height, float maxWidth, float maxHeight) {
    // The larger factor covers both sides: 1000 by 500 on an 800 by 600 canvas gets max(0.8, 1.2)
    // and becomes 1200 by 600. The picture's sides must not be zero.
    return Scaled(width, height, std::max(maxWidth / width, maxHeight / height));
}

Vec2 BackgroundSizeAdapter::GetSizesHorizontal(float width, float height, float maxWidth,
                                               float /*maxHeight*/) {
    // Matches the width alone, so the same picture becomes 800 by 400 and leaves height uncovered.
    return Scaled(width, height, maxWidth / width);
}

Vec2 BackgroundSizeAdapter::GetSizesVertical(float width, float height, float /*maxWidth*/, float maxHeight) {
    return Scaled(width, height, maxHeight / height);
}

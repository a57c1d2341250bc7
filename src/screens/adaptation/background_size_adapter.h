#pragma once

#include "platform/base/geometry.h"
#include "platform/editor/editor.h"

/// Makes the image on its object cover an area, in the sprite's own proportions.
class BackgroundSizeAdapter : public Behaviour, public EditHandler {
public:
    /// Scales the object instead of resizing it.
    bool isAdaptedWithScale = false;
    bool AdaptInEditor = true;
    /// The area to cover.
    Ref<SceneObject> Canvas;
    bool AdaptInUpdate = false;

    void Adapt();
    void OnValuesChanged() override;

    /// Whole-numbered sizes that cover the maximum, match its width, and match its height.
    static Vec2 GetSizes(float width, float height, float maxWidth, float maxHeight);
    static Vec2 GetSizesHorizontal(float width, float height, float maxWidth, float maxHeight);
    static Vec2 GetSizesVertical(float width, float height, float maxWidth, float maxHeight);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

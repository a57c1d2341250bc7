#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

/// Copies a layout template onto a live tree, pairing children by index. A target tagged "Uncheck" is
/// left alone, with all below it.
namespace UIConverter {

void CopyRectTransform(SceneObject& target, const SceneObject& source);
void CopyImage(SceneObject& target, const SceneObject& source);

}  // namespace UIConverter

/// Values of a layout element that travel with its template.
class UIPart : public Behaviour {
public:
    Vec2 startPos{0};
    Vec2 scale{0};
    float upLength = 0;

    /// Takes the present anchored position as `startPos`.
    void Initialize();

protected:
    void OnFirstFrame() override { Initialize(); }
};

/// A mark for designers; it does nothing.
class ResponsiveSprite : public Behaviour {};

#pragma once

#include "platform/scene/behaviour.h"

namespace Utils {

/// Keeps a rectangle as wide as the canvas.
class CanvasSizeSetter : public Behaviour {
public:
    Ref<SceneObject> Canvas;
    Ref<SceneObject> Rect;

    /// Unless forced, it ignores a change of less than 10 units.
    void Adapt(bool forceSet);

protected:
    void OnFirstFrame() override;
    void OnFrame() override { Adapt(false); }

private:
    Sequence AdaptOnceLaidOut();

    float _size = 0;
};

}  // namespace Utils

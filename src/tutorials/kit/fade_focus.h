#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"
#include "platform/timing/tween.h"

class Image;

/// The spotlight: a lit area that closes in from the whole screen on one image.
class FadeFocus : public Behaviour {
public:
    static inline Ref<FadeFocus> Instance;

    /// The lit area. The scene dims all else for as long as its object is shown.
    Ref<Image> _focuser;
    Ease _ease = Ease::OutQuad;

    /// With `getImage` the light takes the shape of the image's sprite; without, it is a plain rectangle.
    void StartFocus(Image& focusImage, bool getImage, Vec2 sizeDefltaOffset);
    void StopFocus();

protected:
    void OnCreate() override { Instance = this; }

private:
    void CloseIn(const SceneObject& target, Vec2 margin, float progress) const;

    Tween _glide;
};

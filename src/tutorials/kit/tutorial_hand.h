#pragma once

#include "platform/ui/image.h"

/// The one pointing hand. Its object stands on the fingertip, and belongs to whichever hint is running.
class TutorialHand : public Behaviour {
public:
    Ref<Image> _myImage;
    Sprite _normal;
    Sprite _clicked;

    void ToNormal() { _myImage->sprite = _normal; }
    void ToClick() { _myImage->sprite = _clicked; }
};

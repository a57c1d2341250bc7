#pragma once

#include "utils/window/display_animation.h"

#include <memory>

namespace Utils::Window {

class InstantAnimationWindow : public DisplayAnimation {
public:
    using DisplayAnimation::DisplayAnimation;

    static std::unique_ptr<InstantAnimationWindow> Instance(Window& window);

    void Open() override;
    void Close() override { CloseAtOnce(); }
};

/// Grows to full size, and closes at once.
class ScaleAnimationWindow : public DisplayAnimation {
public:
    float from = 0.5F;

    using DisplayAnimation::DisplayAnimation;

    static std::unique_ptr<ScaleAnimationWindow> Instance(Window& window);

    void Open() override;
    void Close() override { CloseAtOnce(); }
};

/// Leaves everything to two actions, the window's `Animating` and its end hooks included.
class CustomAnimation : public DisplayAnimation {
public:
    Action OnOpen;
    Action OnClose;

    using DisplayAnimation::DisplayAnimation;

    static std::unique_ptr<CustomAnimation> Instance(Window& window, Action onOpen, Action onClose);

    void Open() override { OnOpen(); }
    void Close() override { OnClose(); }
};

}  // namespace Utils::Window

/*
 * Provides the window animations that do without a fade: an instant one, a growing one and one
 * made of the caller's actions.
 */
#include "utils/window/simple_animations.h"

#include "utils/timing/tween_helper.h"
#include "utils/window/window.h"

namespace Utils::Window {

std::unique_ptr<InstantAnimationWindow> InstantAnimationWindow::Instance(Window& window) {
    return std::make_unique<InstantAnimationWindow>(window);
}

void InstantAnimationWindow::Open() {
    SetShown(true);
    // No tween runs here, so nothing else would report the end of the opening.
    _window.OpenAnimationEnd();
}

std::unique_ptr<ScaleAnimationWindow> ScaleAnimationWindow::Instance(Window& window) {
    return std::make_unique<ScaleAnimationWindow>(window);
}

void ScaleAnimationWindow::Open() {
    constexpr float GrowTime = 0.5F;
    BeginOpening();
    // The last opening left the panel at 1, so the starting scale is set each time.
    _window.windowPanel->SetScale(from);
    // The completion added by `OpenBy` lowers `Animating` and calls the end hook.
    TweenHelper::Capture(OpenBy(Tween::Scale(*_window.windowPanel, 1, GrowTime)));
}

std::unique_ptr<CustomAnimation> CustomAnimation::Instance(Window& window, Action onOpen, Action onClose) {
    auto animation = std::make_unique<CustomAnimation>(window);
    animation->OnOpen = std::move(onOpen);
    animation->OnClose = std::move(onClose);
    return animation;
}

}  // namespace Utils::Window

/*
 * Holds the steps that window animations share: showing the parts, playing tweens on real time and
 * reporting the end. An opening calls `BeginOpening` before its tween, while `CloseBy` raises
 * `Animating` itself.
 */
#include "utils/window/display_animation.h"

#include "utils/window/window.h"

namespace Utils::Window {
namespace {

void Show(const Window& window, bool shown) {
    window.windowPanel->SetActive(shown);
    window.background->SetActive(shown);
}

// The hook comes last, so it finds the window already hidden and no longer animating.
void FinishClosing(Window& window) {
    Show(window, false);
    window.Animating = false;
    window.CloseAnimationEnd();
}

}  // namespace

void DisplayAnimation::SetShown(bool shown) const { Show(_window, shown); }

void DisplayAnimation::BeginOpening() const {
    _window.Animating = true;
    SetShown(true);
}

void DisplayAnimation::CloseAtOnce() const { FinishClosing(_window); }

Tween DisplayAnimation::Play(const Tween& tween) const { return tween.OnRealTime().OwnedBy(_window); }

Tween DisplayAnimation::OpenBy(const Tween& tween) const {
    // Naming `_window` inside the lambda would capture `this`; the init capture binds the window
    // itself.
    return Play(tween).OnComplete([&window = _window] {
        window.Animating = false;
        window.OpenAnimationEnd();
    });
}

Tween DisplayAnimation::CloseBy(const Tween& tween) const {
    _window.Animating = true;
    return Play(tween).OnComplete([&window = _window] { FinishClosing(window); });
}

}  // namespace Utils::Window

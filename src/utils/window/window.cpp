/*
 * Takes a window between open and closed. A request runs `Init`, sets `Opened`, raises the event,
 * hands the motion to `animation` and switches engine time; the animation later reports through
 * the two end methods. Buttons stay locked from the start of an animated opening until its end,
 * and again after an animated close.
 */
#include "utils/window/window.h"

#include "platform/timing/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "utils/window/simple_animations.h"

#include <utility>

namespace Utils::Window {

void Window::OpenWindow() {
    if (Animating || !CanAnimateOpen()) return;
    Init();
    Opened = true;
    OnWindowOpening();
    // Cleared before `Open`, because an animation may call `OpenAnimationEnd` from inside that
    // call and the flag must then stay true.
    _openAnimationEnded = false;
    animation->Open();
    OnOpeningWindow();
    SetPaused(true);
    // An animation that was over at once would never lift the lock.
    if (!_openAnimationEnded) DisableButtons();
    OnWindowOpened();
}

void Window::CloseWindow() {
    if (!Animating && CanAnimateClose() && Opened) HideWindow();
}

void Window::HideWindow() {
    Init();
    Opened = false;
    OnWindowClosing();
    animation->Close();
    SetPaused(false);
    OnWindowClosed();
}

void Window::ForceOpen() {
    if (Animating) return;
    Init();
    // An animated close leaves it locked and perhaps faded out, which would trap the player in the pause.
    animation->JumpToOpen();
    SetLocked(false);
    Opened = true;
    OnWindowOpening();
    OnOpeningWindow();
    SetPaused(true);
    OnWindowOpened();
}

void Window::ForceClose() {
    if (Animating) return;
    Init();
    Opened = false;
    OnWindowClosing();
    animation->SetShown(false);
    SetPaused(false);
    OnWindowClosed();
}

void Window::ResetButtons() {
    for (const Ref<Button>& button : ButtonsToDisable()) button->OnPointerExit({});
}

const std::string& Window::GetName() const { return WindowName == "null" ? Object().name : WindowName; }

void Window::OpenAnimationEnd() {
    _openAnimationEnded = true;
    SetLocked(false);
    WindowOpenEnd.Raise();
}

void Window::CloseAnimationEnd() {
    DisableButtons();
    WindowCloseEnd.Raise();
}

void Window::OnReset() { windowPanel = background = Object(); }

// Runs its body once. Public methods call it too, so a window can be used before `OnCreate`.
void Window::Init() {
    if (std::exchange(init, true)) return;
    animation = ScaleAnimationWindow::Instance(*this);
    OnInitialized();
}

void Window::SetLocked(bool locked) {
    if (group) group->catchesPointer = !locked;
    for (const Ref<Button>& button : ButtonsToDisable()) button->SetEnabled(!locked);
}

void Window::SetPaused(bool paused) const {
    // Closing puts the scale at 1, whatever it was before the window opened.
    if (SlowTime) Clock::SetTimeScale(paused ? 0 : 1);
}

}  // namespace Utils::Window

#pragma once

#include "platform/timing/tween.h"

namespace Utils::Window {

class Window;

/// How a window comes and goes. It keeps the window's `Animating` and calls its two end hooks. Its
/// tweens hold on to the window alone, so it may be replaced while they run.
class DisplayAnimation {
public:
    explicit DisplayAnimation(Window& window) : _window(window) {}
    virtual ~DisplayAnimation() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Shows the window as a finished `Open` leaves it, and calls no hook.
    virtual void JumpToOpen() { SetShown(true); }

    /// Switches the panel and the background on or off.
    void SetShown(bool shown) const;

protected:
    void BeginOpening() const;
    void CloseAtOnce() const;

    /// Puts the tween on real time, since the window may be pausing the engine.
    Tween Play(const Tween& tween) const;
    /// These play the tween and let its completion end the animation.
    Tween OpenBy(const Tween& tween) const;
    Tween CloseBy(const Tween& tween) const;

    Window& _window;
};

}  // namespace Utils::Window

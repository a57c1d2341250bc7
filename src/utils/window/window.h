#pragma once

#include "platform/base/event.h"
#include "platform/editor/editor.h"
#include "utils/window/display_animation.h"

#include <memory>
#include <string>
#include <vector>

class Button;
class CanvasGroup;

namespace Utils::Window {

class FadeAdapter;

/// A modal window that opens and closes through an exchangeable animation. Requests to do either are
/// ignored while that runs.
class Window : public Behaviour, public ResetHandler {
public:
    Ref<SceneObject> windowPanel;
    Ref<SceneObject> background;
    /// Pauses the engine while the window is open.
    bool SlowTime = true;
    /// Lets the pointer through while the window is locked.
    Ref<CanvasGroup> group;
    /// Optional: another way to the alpha, for the animations that both fade and scale.
    Ref<FadeAdapter> Adapter;
    /// "null" stands for the object's name.
    std::string WindowName = "null";

    /// From the start of opening to the start of closing.
    bool Opened = false;
    /// Kept by the animation.
    bool Animating = false;
    /// Chosen at creation; replace it in `OnInitialized` or later.
    std::unique_ptr<DisplayAnimation> animation;

    Event<> WindowOpening;
    Event<> WindowClosing;
    Event<> WindowOpenEnd;
    Event<> WindowCloseEnd;

    void OpenWindow();
    void CloseWindow();
    /// Closes it whatever state it is in.
    void HideWindow();
    /// These two skip the animation and its end event.
    void ForceOpen();
    void ForceClose();

    void DisableButtons() { SetLocked(true); }
    /// Lets go of any button that still looks pressed.
    void ResetButtons();
    const std::string& GetName() const;

    /// For the animation to call.
    virtual void OpenAnimationEnd();
    virtual void CloseAnimationEnd();

    void OnReset() override;

protected:
    void OnCreate() override { Init(); }

    virtual std::vector<Ref<Button>> ButtonsToDisable() const { return {}; }
    virtual bool CanAnimateOpen() const { return true; }
    virtual bool CanAnimateClose() const { return true; }

    virtual void OnInitialized() {}
    /// Before the animation starts.
    virtual void OnWindowOpening() { WindowOpening.Raise(); }
    /// Once the animation has started.
    virtual void OnOpeningWindow() {}
    /// The last step of a request to open; the animation may still be running.
    virtual void OnWindowOpened() {}
    virtual void OnWindowClosing() { WindowClosing.Raise(); }
    virtual void OnWindowClosed() {}

private:
    void Init();
    void SetLocked(bool locked);
    void SetPaused(bool paused) const;

    bool init = false;
    bool _openAnimationEnded = false;
};

}  // namespace Utils::Window

#pragma once

#include "platform/scene/behaviour.h"
#include "tutorials/kit/hint.h"

class Image;

/// Introduces a menu screen: an icon flies to its tab, the tab is lit, and a few taps are pointed out.
class UnlockTutorial : public Behaviour {
public:
    /// The caption during the taps.
    Ref<SceneObject> _text;
    /// The parting words, which the next press dismisses.
    Ref<SceneObject> _textToBattle;

    /// The tap hints of the first, second and third step. Each does nothing once its step is over.
    void ShowTutorial(SceneObject& aim) { PointUnless(_complete, aim); }
    void ShowTutorial2(SceneObject& aim) { PointUnless(_complete2, aim); }
    void ShowTutorial3(SceneObject& aim) { PointUnless(_complete3, aim); }

protected:
    void OnFirstFrame() override { Start(TestGate()); }
    /// Starts the tutorial if it is due, and says whether it did.
    virtual bool BeginIfDue() = 0;

    /// Shows an unlock animation until its icon arrives, then calls `then`.
    void PlayOpening(SceneObject& fadePanel, SceneObject& boomPanel, Event<>& arrival, Action then);
    /// Closes the spotlight in on `tab` behind `blocker`; then `highlight` and the hand take over.
    void LightTab(Image& tab, SceneObject& blocker, SceneObject& highlight);
    /// Takes the hand and the light away, and shows the parting words.
    void SayGoodbye();

    Hint _hint{*this};
    bool _complete = false;
    bool _complete2 = false;
    bool _complete3 = false;

private:
    Sequence TestGate();
    void PointUnless(bool isOver, SceneObject& aim);
};

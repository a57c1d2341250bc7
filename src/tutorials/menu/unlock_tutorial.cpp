/*
 * Holds what the menu tutorials share: a check one frame late, an opening that waits for an event,
 * the lighting of a tab, and the farewell. The result of `BeginIfDue` decides whether the
 * behaviour stays enabled. Derived classes then move the steps on and set the flags that keep
 * `PointUnless` from tapping.
 */
#include "tutorials/menu/unlock_tutorial.h"

#include "core/m_utils.h"
#include "platform/ui/image.h"

namespace {

/// As long as the spotlight takes to arrive.
constexpr float TabLightSeconds = 1;

}  // namespace

Sequence UnlockTutorial::TestGate() {
    co_await NextFrame{};
    SetEnabled(BeginIfDue());
}

void UnlockTutorial::PlayOpening(SceneObject& fadePanel, SceneObject& boomPanel, Event<>& arrival,
                                 Action then) {
    fadePanel.SetActive(true);
    boomPanel.SetActive(true);
    // The panels are captured by reference, so both must live until the icon arrives.
    arrival.Add(this, [&fadePanel, &boomPanel, then = std::move(then)] {
        fadePanel.SetActive(false);
        boomPanel.SetActive(false);
        then();
    });
}

void UnlockTutorial::LightTab(Image& tab, SceneObject& blocker, SceneObject& highlight) {
    blocker.SetActive(true);
    Hint::HideHandAtOnce();
    M_Utils::StartFadeFocus(tab, true);
    Tween::After(*this, TabLightSeconds, [this, &tab, &blocker, &highlight] {
        blocker.SetActive(false);
        highlight.SetActive(true);
        M_Utils::StopFadeFocus();
        ShowTutorial(tab.Object().Child(1));
    });
}

void UnlockTutorial::PointUnless(bool isOver, SceneObject& aim) {
    if (isOver) return;
    _hint.End();
    _hint.Tap(aim);
}

void UnlockTutorial::SayGoodbye() {
    _hint.PutHandAway();
    M_Utils::StopFadeFocus();
    _text->SetActive(false);
    _textToBattle->SetActive(true);
}

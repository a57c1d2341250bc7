/*
 * Plays the tutorial hand's tap and drag animations for one owner. Each animation is a set of
 * delayed tweens kept in a list, beside the waiters that decide what comes next, so that Stop can
 * cancel everything at once. Tap and Drag begin with Stop, which means a new hint replaces the
 * previous one. The hand itself is shared through Instances.
 */
#include "tutorials/kit/hint.h"

#include "core/instances.h"
#include "tutorials/kit/tutorial_hand.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float ScaleSeconds = 0.2F;
// Longer than ScaleSeconds, so a hand that End is still shrinking has vanished before a tap makes
// it appear.
constexpr float TapLead = 0.3F;
// Both this and TapRelease count from the hand's appearance: down at 0.4, up at 0.8. With the
// lead, a tap repeats every 1.1 seconds.
constexpr float TapPress = 0.4F;
constexpr float TapRelease = 0.8F;
constexpr float DragSeconds = 0.6F;
constexpr float VanishSeconds = 0.1F;

TutorialHand& Hand() { return *Instances::Instance->_TutorialHand; }

}  // namespace

void Hint::Tap(SceneObject& target) {
    Stop();
    After(TapLead, [this, target = Ref<SceneObject>{target}] {
        if (!target) return;
        Appear(target->Position());
        After(TapPress, [] { Hand().ToClick(); });
        After(TapRelease, [this, target] {
            Hand().ToNormal();
            // Repeats until Stop or until the target is gone; the Stop inside Tap also empties the
            // list on each round.
            if (target) Tap(*target);
        });
    });
}

void Hint::Drag(SceneObject& source, Vec2 destination, const DragTiming& timing, Action then) {
    Stop();
    After(timing.lead,
          [this, source = Ref<SceneObject>{source}, destination, timing, then = std::move(then)] {
              if (!source) return;
              Appear(source->Position());
              SceneObject& hand = Hand().Object();
              After(timing.press, [] { Hand().ToClick(); });
              // A move that starts at 0.5 arrives at 1.1, so timing.release should not come before
              // timing.move plus DragSeconds, or the hand lets go on the way.
              Keep(Tween::Move(hand, destination, DragSeconds).Delay(timing.move).EaseBy(Ease::Linear));
              After(timing.release, [] { Hand().ToNormal(); });
              Keep(Tween::Scale(hand, 0, VanishSeconds).Delay(timing.hide));
              // A drag plays once; repeating it is up to this action, which usually runs a waiter.
              After(timing.end, then);
          });
}

void Hint::Appear(Vec2 position) {
    SceneObject& hand = Hand().Object();
    // A menu tutorial may have switched it off earlier in this scene.
    hand.SetActive(true);
    hand.SetPosition(position);
    Hand().ToNormal();
    Keep(Tween::Scale(hand, 1, ScaleSeconds));
}

void Hint::After(float seconds, Action action) { Keep(Tween::After(_owner, seconds, std::move(action))); }

void Hint::Run(Sequence waiter) {
    const SequenceHandle started = _owner.Start(std::move(waiter));
    _waiters.push_back(started);
}

bool Hint::IsRunning() const {
    return std::ranges::any_of(_tweens, &Tween::IsRunning) ||
           std::ranges::any_of(_waiters, &SequenceHandle::IsRunning);
}

void Hint::Stop() {
    // The lists are emptied before anything is cancelled, as this is often reached from inside a
    // kept tween or waiter that goes on to add new ones.
    for (const Tween& tween : std::exchange(_tweens, {})) tween.Kill();
    for (const SequenceHandle& waiter : std::exchange(_waiters, {})) waiter.Stop();
}

Tween Hint::End() {
    Stop();
    // Not kept in the list, so a later Stop does not cancel it and the callers' OnComplete
    // actions, such as moving the step counter, still run.
    return Tween::Scale(Hand().Object(), 0, ScaleSeconds).OwnedBy(_owner);
}

void Hint::PutHandAway() {
    End().OnComplete([] { Hand().Object().SetActive(false); });
}

// Cancels nothing, unlike End: a hint that is under way can bring the hand back.
void Hint::HideHandAtOnce() { Hand().Object().SetScale(0); }

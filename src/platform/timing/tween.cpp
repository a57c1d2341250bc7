/*
 * Advances gliding values and delayed calls by frame time. `Launch` puts a state in the runner's
 * list, which owns it; the `Tween` handles are weak and change that state through `With`.
 * `TweenRunner::Advance` moves the states on and then drops those that are over. Killing only
 * marks a state, so the list does not shrink while something walks it.
 */
#include "platform/timing/tween.h"

#include "platform/base/guard.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"
#include "platform/timing/runners.h"
#include "platform/timing/tween_state.h"

#include <utility>

void Tween::State::Advance() {
    // The frame that it was made in had already gone by; a zero delay still ends within it.
    if (Clock::FrameNumber() > bornInFrame)
        elapsed += onRealTime ? Clock::RealFrameTime() : Clock::FrameTime();
    // With a delay of 0.7 and a length of 0.6, an elapsed time of 1.0 gives 0.3 played, progress
    // 0.5 and, by the default ease, 0.75.
    const double played = elapsed - delay;
    if (played < -FrameClock::Tolerance) return;
    const bool finished = played >= seconds - FrameClock::Tolerance;

    // Emptied as it is called, so that the start value is read just once, when the delay has
    // ended.
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply) {
        // A tween of zero length is finished by now, so this does not divide by zero.
        const float progress = finished ? 1 : static_cast<float>(std::max(played, 0.0) / seconds);
        const Curve* curve = std::get_if<Curve>(&ease);
        const float eased = curve != nullptr ? (*curve)(progress)
                            : finished       ? 1
                                             : Eased(std::get<Ease>(ease), progress);
        apply(backwards ? 1 - eased : eased);
    }
    // Setting the value or `onUpdate` may kill the tween or destroy its target, hence the repeated
    // tests.
    if (onUpdate && !IsOver()) onUpdate();
    if (!finished || IsOver()) return;

    // Set before the callbacks, so that a `Kill` from within them returns at once and `onKill` is
    // not run twice.
    over = true;
    if (onComplete) onComplete();
    // `onComplete` may have destroyed the target.
    if (onKill && target) onKill();
}

void Tween::State::Kill() {
    if (IsOver()) return;
    over = true;
    if (onKill) onKill();
}

void TweenRunner::Advance() {
    // Tweens that a callback makes wait for the next pass; an index stays good when the list
    // grows.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween::State& tween = *tweens[i].state;
        if (tween.IsOver()) continue;
        try {
            tween.Advance();
        } catch (const std::exception& exception) {
            tween.over = true;
            ReportCaught("a tween of " + tween.TargetName(), exception);
        }
    }
    std::erase_if(tweens, [](const Entry& entry) { return entry.state->IsOver(); });
}

std::string Tween::State::TargetName() const {
    if (const auto* object = dynamic_cast<const SceneObject*>(target.Get())) return object->name;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(target.Get())) return behaviour->Object().name;
    return {};
}

Tween Tween::Launch(const Tracked& target, float seconds) {
    const auto state = std::make_shared<State>();
    state->target = target;
    state->seconds = seconds;
    state->bornInFrame = Clock::FrameNumber();
    TweenRunner::Current().tweens.push_back({target.Life(), state});
    return Tween{state};
}

Tween Tween::After(const Tracked& owner, float seconds, Action action) {
    // A tween without length or value, which completes as soon as its delay is over.
    return Launch(owner, 0).Delay(seconds).OnRealTime().OnComplete(std::move(action));
}

void Tween::KillAllOf(const Tracked& target) {
    const auto& tweens = TweenRunner::Current().tweens;
    // `onKill` may launch new tweens; the count taken beforehand spares them.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
        if (tweens[i].target == target.Life()) tweens[i].state->Kill();
}

void Tween::KillAll() {
    const auto& tweens = TweenRunner::Current().tweens;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i].state->Kill();
}

template <class Field, class T> Tween Tween::With(Field State::*field, T value) const {
    if (const auto state = _state.lock(); state && !state->IsOver()) (*state).*field = std::move(value);
    return *this;
}

Tween Tween::Delay(float seconds) const { return With(&State::delay, seconds); }
Tween Tween::EaseBy(Ease ease) const { return With(&State::ease, ease); }
Tween Tween::EaseBy(Curve curve) const { return With(&State::ease, std::move(curve)); }
Tween Tween::OnRealTime() const { return With(&State::onRealTime, true); }
Tween Tween::OnEngineTime() const { return With(&State::onRealTime, false); }
Tween Tween::OwnedBy(const Tracked& owner) const { return With(&State::owner, owner.Life()); }
Tween Tween::OnUpdate(Action action) const { return With(&State::onUpdate, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return With(&State::onComplete, std::move(action)); }
Tween Tween::OnKill(Action action) const { return With(&State::onKill, std::move(action)); }

// Needs `begin` to be still there, so it does nothing to a delayed call or a glide under way. From
// 3 to 8, the value jumps to 8; at an eased 0.75 it is mixed at 0.25, which gives 4.25.
Tween Tween::Backwards() const {
    if (const auto state = _state.lock(); state && !state->IsOver() && state->begin) {
        state->backwards = true;
        state->apply = std::exchange(state->begin, nullptr)();
        state->apply(1);
    }
    return *this;
}

// `lock` gives null once the runner has dropped the state, so `IsRunning` is asked first.
Action Tween::CompleteCallback() const { return IsRunning() ? _state.lock()->onComplete : nullptr; }
Action Tween::KillCallback() const { return IsRunning() ? _state.lock()->onKill : nullptr; }
std::string Tween::TargetName() const { return IsRunning() ? _state.lock()->TargetName() : std::string{}; }

bool Tween::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->IsOver();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->Kill();
}

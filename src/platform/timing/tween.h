#pragma once

#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/geometry.h"
#include "platform/timing/curve.h"

#include <functional>
#include <memory>
#include <string>

class AudioSource;
class CanvasGroup;
class Drawable;
class Image;
class SceneObject;

/// A handle to a value gliding to its end, or to a delayed call. A tween starts by itself, runs on
/// engine time with a quadratic ease-out, reads its start value when its delay ends, and dies
/// silently with its target. Every operation on a finished tween does nothing.
///
///     Tween::Move(hand, goal, 0.6F).Delay(0.7F).EaseBy(Ease::Linear).OnComplete([this] { ... });
class Tween {
public:
    struct State;

    Tween() = default;

    static Tween Move(SceneObject& object, Vec2 worldPosition, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec2 localPosition, float seconds);
    static Tween MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds);
    static Tween Scale(SceneObject& object, Vec2 scale, float seconds);
    static Tween Scale(SceneObject& object, float scale, float seconds);
    static Tween Size(SceneObject& object, Vec2 size, float seconds);
    static Tween Pivot(SceneObject& object, Vec2 pivot, float seconds);
    /// Jitters the local position by up to `strength`, swinging back and forth `vibrato` times a
    /// second, each swing up to `randomness` degrees off course. Killed, it stays where it is.
    static Tween Shake(SceneObject& object, float seconds, float strength, float vibrato, float randomness);
    static Tween Fill(Image& image, float amount, float seconds);
    static Tween Tint(Drawable& drawable, Color color, float seconds);
    static Tween Fade(Drawable& drawable, float alpha, float seconds);
    static Tween Fade(CanvasGroup& group, float alpha, float seconds);
    static Tween Volume(AudioSource& source, float volume, float seconds);
    static Tween Value(const Tracked& target, float from, float to, float seconds,
                       std::function<void(float)> set);

    /// Calls `action` after `seconds` of real time.
    static Tween After(const Tracked& owner, float seconds, Action action);

    /// Kills the tweens of exactly this target: an object's are those of its placement and rectangle.
    static void KillAllOf(const Tracked& target);
    static void KillAll();

    Tween Delay(float seconds) const;
    Tween EaseBy(Ease ease) const;
    Tween EaseBy(Curve curve) const;
    Tween OnRealTime() const;
    Tween OnEngineTime() const;
    /// Swaps the ends: the value jumps to the given one and glides back to where it was.
    Tween Backwards() const;
    /// Dies with `owner` as well, for callbacks that capture something other than the target.
    Tween OwnedBy(const Tracked& owner) const;

    /// Each replaces the callback set before. The kill callback also follows a completion.
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    Tween OnKill(Action action) const;
    Action CompleteCallback() const;
    Action KillCallback() const;

    /// The name of the object that the target is or sits on; otherwise empty.
    std::string TargetName() const;
    bool IsRunning() const;
    void Kill() const;

private:
    explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

    template <class Target, class Get, class Set, class T>
    static Tween Glide(Target& target, Get get, Set set, T end, float seconds);
    static Tween Launch(const Tracked& target, float seconds);
    template <class Field, class T> Tween With(Field State::*field, T value) const;

    std::weak_ptr<State> _state;
};

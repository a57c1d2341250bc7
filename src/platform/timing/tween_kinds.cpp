// What each kind of tween moves.

#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/tween_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

#include <utility>

namespace {

/// Exact at both ends.
template <class T> T Mix(T from, T to, float t) { return from * (1 - t) + to * t; }

}  // namespace

// The tween's clock starts here, but the start value is read only when `begin` is called. `get`
// and `set` may each be a field, a method or a callable; `std::invoke` can read a field but not
// assign to it, hence the two branches.
template <class Target, class Get, class Set, class T>
Tween Tween::Glide(Target& target, Get get, Set set, T end, float seconds) {
    Tween tween = Launch(target, seconds);
    // The runner's list holds the new state, so `lock` succeeds. The closure keeps a bare
    // reference to the target and relies on the `IsOver` tests made before it is called.
    tween._state.lock()->begin = [&target, get, set, end]() -> State::Apply {
        // `t` can leave the range 0 to 1 under some eases: from 2 to 4, a `t` of 1.1 gives 4.2.
        return [&target, set, start = T{std::invoke(get, target)}, end](float t) {
            if constexpr (std::is_member_object_pointer_v<Set>)
                target.*set = Mix(start, end, t);
            else
                std::invoke(set, target, Mix(start, end, t));
        };
    };
    return tween;
}

Tween Tween::Move(SceneObject& object, Vec2 worldPosition, float seconds) {
    return Glide(object, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec2 localPosition, float seconds) {
    return Glide(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween Tween::MoveAnchored(SceneObject& object, Vec2 anchoredPosition, float seconds) {
    return Glide(object, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, anchoredPosition,
                 seconds);
}

Tween Tween::Scale(SceneObject& object, Vec2 scale, float seconds) {
    return Glide(
        object, &SceneObject::Scale, [](SceneObject& o, Vec2 value) { o.SetScale(value); }, scale, seconds);
}

Tween Tween::Scale(SceneObject& object, float scale, float seconds) {
    // Each axis glides from its own start to the same end.
    return Scale(object, Vec2{scale}, seconds);
}

Tween Tween::Size(SceneObject& object, Vec2 size, float seconds) {
    return Glide(object, &SceneObject::Size, &SceneObject::SetSize, size, seconds);
}

Tween Tween::Pivot(SceneObject& object, Vec2 pivot, float seconds) {
    return Glide(object, &SceneObject::Pivot, &SceneObject::SetPivot, pivot, seconds);
}

Tween Tween::Fill(Image& image, float amount, float seconds) {
    return Glide(image, &Image::fill, &Image::fill, amount, seconds);
}

Tween Tween::Tint(Drawable& drawable, Color color, float seconds) {
    return Glide(drawable, &Drawable::color, &Drawable::color, color, seconds);
}

Tween Tween::Fade(Drawable& drawable, float alpha, float seconds) {
    const auto get = [](const Drawable& d) { return d.color.a; };
    // Leaves the other channels alone. `Tint` writes the whole colour, so while both run on one
    // drawable, the one made later decides the alpha.
    const auto set = [](Drawable& d, float value) { d.color.a = value; };
    return Glide(drawable, get, set, alpha, seconds);
}

Tween Tween::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Glide(group, &CanvasGroup::alpha, &CanvasGroup::alpha, alpha, seconds);
}

Tween Tween::Volume(AudioSource& source, float volume, float seconds) {
    return Glide(source, &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds);
}

Tween Tween::Value(const Tracked& target, float from, float to, float seconds,
                   std::function<void(float)> set) {
    // The start is the given number whatever the target is, which here only ties the tween to a
    // lifetime.
    const auto get = [from](const Tracked&) { return from; };
    return Glide(
        target, get, [set = std::move(set)](const Tracked&, float value) { set(value); }, to, seconds);
}

Tween Tween::Shake(SceneObject& object, float seconds, float strength, float vibrato, float randomness) {
    // 0.5 seconds at 10 a second make 5 swings. A single swing leaves the object at rest, since
    // the last one heads home.
    const float swings = std::max(1.0F, std::floor(seconds * vibrato));
    Tween tween = Launch(object, seconds).EaseBy(Ease::Linear);
    tween._state.lock()->begin = [=, &object]() -> State::Apply {
        // `home` is read when the delay ends. `swing` starts at -1 so that the first call begins a
        // swing.
        return [=, &object, home = object.LocalPosition(), from = Vec2{0}, to = Vec2{0}, swing = -1.0F,
                heading = CosmeticRandom().Float(0, 360)](float progress) mutable {
            const float at = progress * swings;
            if (std::floor(at) != swing) {
                swing = std::floor(at);
                // From a heading of 30 with a randomness of 20, the next lies between 190 and 230.
                heading += 180 + CosmeticRandom().Float(-randomness, randomness);
                // Each swing sets out from where the one before was aimed, and the last aims at
                // zero, which is `home`.
                from = std::exchange(to, swing + 1 < swings ? DirectionAt(heading) * strength : Vec2{0});
            }
            // A long frame can skip the last swing, so the end is set to `home` outright.
            object.SetLocalPosition(progress < 1 ? home + Mix(from, to, at - swing) : home);
        };
    };
    return tween;
}

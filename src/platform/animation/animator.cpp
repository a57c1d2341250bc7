/*
 * Turns progress through a clip, from 0 to 1, into poses of the objects its tracks move. AddState
 * stores each track beside the rest value read at that moment, Enter changes the state, and
 * OnAnimate advances it, firing events through PlayTo before it poses. Cue gathers what a frame
 * reads into _playing, so it has to follow each change of state or speed. Event actions may call
 * back into the animator, and PlayTo detects when one has changed the state.
 */
#include "platform/animation/animator.h"

#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

float& AlphaOf(const SceneObject& object) {
    auto* group = object.Find<CanvasGroup>();
    return group != nullptr ? group->alpha : object.Get<Drawable>().color.a;
}

/// The property as it stands. Only a scale uses both halves.
Vec2 Current(const Track& track) {
    // The target must exist when its clip is added; Apply, by contrast, skips one that has gone.
    const SceneObject& object = *track.target;
    switch (track.property) {
        case Property::X: return Vec2{object.LocalPosition().x};
        // A Vec2 made from one number holds it in both halves, which is why Apply can read rest.y
        // for this property.
        case Property::Y: return Vec2{object.LocalPosition().y};
        case Property::Rotation: return Vec2{object.Rotation()};
        case Property::Scale:
        case Property::ScaleX:
        case Property::ScaleY: return object.Scale();
        case Property::Alpha: return Vec2{AlphaOf(object)};
        case Property::Active: return Vec2{object.IsActive() ? 1.0F : 0.0F};
    }
    return {};
}

/// The track value that leaves an object in its rest pose.
float Neutral(Property property, Vec2 rest) {
    // Active is neither offset nor factor, so its neutral value is the rest value itself. For the
    // others, adding 0 or multiplying by 1 gives the rest value back.
    if (property == Property::Active) return rest.x;
    return property == Property::X || property == Property::Y || property == Property::Rotation ? 0 : 1;
}

void Apply(const Track& track, Vec2 rest, float value) {
    SceneObject* object = track.target.Get();
    if (object == nullptr) return;
    switch (track.property) {
        // With a rest of 10, a value of 5 puts x at 15. The other axis keeps its present value, so
        // separate X and Y tracks can work on one object.
        case Property::X: return object->SetLocalPosition({rest.x + value, object->LocalPosition().y});
        case Property::Y: return object->SetLocalPosition({object->LocalPosition().x, rest.y + value});
        case Property::Rotation: return object->SetRotation(rest.x + value);
        case Property::Scale: return object->SetScale(rest * value);
        case Property::ScaleX: return object->SetScale({rest.x * value, object->Scale().y});
        case Property::ScaleY: return object->SetScale({object->Scale().x, rest.y * value});
        case Property::Active: return object->SetActive(value >= 0.5F);
        case Property::Alpha: AlphaOf(*object) = rest.x * value;
    }
}

}  // namespace

Animator& Animator::AddState(std::string name, Clip clip) {
    // The new clip counts from the rest pose, not from wherever the present one has got to.
    if (_posed) Relax();
    std::vector<PosedTrack> tracks;
    tracks.reserve(clip.tracks.size());
    for (Track& track : clip.tracks) {
        const Vec2 rest = Current(track);
        tracks.push_back({std::move(track), rest});
    }
    // Events at the same time keep the order they were given in, and PlayTo fires them in that
    // order.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::at);
    // The first state can start playing without passing through Enter, so its starting point is
    // set here.
    if (_states.empty()) _progress = clip.startAt;
    _states.push_back({.tracks = std::move(tracks),
                       .events = std::move(clip.events),
                       .seconds = clip.seconds,
                       .loops = clip.loops,
                       .speedParameter = std::move(clip.speedParameter),
                       .name = std::move(name),
                       .next = std::move(clip.next),
                       .startAt = clip.startAt});
    Cue();
    return *this;
}

// The state's name is looked up only when the switch fires, so an unknown one throws then and not
// here.
Animator& Animator::EnterWhen(std::string parameter, bool value, std::string state) {
    _switches.push_back({std::move(parameter), value, std::move(state)});
    return *this;
}

void Animator::SetTrigger(std::string_view name) {
    const auto found = std::ranges::find(_states, name, &State::name);
    if (found == _states.end())
        throw std::invalid_argument('"' + Object().name + "\" has no animation named " + std::string{name});
    const auto state = static_cast<std::size_t>(found - _states.begin());
    if (state != _current || !found->loops) Enter(state);
}

void Animator::SetBool(std::string_view name, bool value) {
    // An unset bool reads as false, so setting a new one to false fires no switch.
    if (GetBool(name) == value) return;
    SetFloat(name, value ? 1 : 0);
    for (const Switch& candidate : _switches)
        if (candidate.parameter == name && candidate.value == value) SetTrigger(candidate.state);
}

bool Animator::GetBool(std::string_view name) const { return Read(name, 0) != 0; }

void Animator::SetFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    if (found == _parameters.end())
        _parameters.push_back({std::string{name}, value});
    else
        found->value = value;
    // The speed is held in _playing, so a new value would otherwise wait for the next change of
    // state. Cue needs at least one state to read.
    if (!_states.empty()) Cue();
}

float Animator::GetFloat(std::string_view name) const { return Read(name, 1); }

float Animator::Read(std::string_view name, float fallback) const {
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found == _parameters.end() ? fallback : found->value;
}

void Animator::Cue() {
    const State& state = _states[_current];
    _playing = {.tracks = state.tracks,
                .events = state.events,
                .seconds = state.seconds,
                .speed = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter),
                .loops = state.loops};
}

const std::string& Animator::CurrentState() const { return _states.at(_current).name; }

void Animator::Enter(std::size_t state) {
    // Relax walks the tracks in _playing, so it must run before Cue replaces them with the new
    // state's. Re-entering the same state needs no reset, as Pose writes the same tracks again.
    if (_posed && state != _current) Relax();
    _current = state;
    Cue();
    _progress = _states[state].startAt;
    _finished = false;
    ++_entries;
    if (IsRunning()) Pose();
}

void Animator::Pose() {
    _posed = true;
    for (const auto& [track, rest] : _playing.tracks) Apply(track, rest, track.curve(_progress));
}

void Animator::Relax() {
    _posed = false;
    for (const auto& [track, rest] : _playing.tracks) Apply(track, rest, Neutral(track.property, rest));
}

void Animator::OnEnable() {
    if (_states.empty()) return;
    if (rewindsWhenShown)
        Enter(0);
    else
        Pose();
}

void Animator::OnAnimate() {
    if (_states.empty() || _finished) return;
    const Playing& playing = _playing;
    // A speed of zero or less freezes the clip where it is, without finishing it.
    if (playing.speed <= 0) return;

    // One lap at a time, so that a long frame skips no event.
    float ahead = Clock::FrameTime() * playing.speed / playing.seconds;
    while (_progress + ahead >= 1) {
        // From 0.9 with 0.25 ahead, 0.1 completes the lap and a looping clip ends the frame at
        // 0.15.
        ahead -= 1 - _progress;
        if (!PlayTo(1)) return;
        if (!playing.loops) return Finish();
        _progress = 0;
    }
    if (PlayTo(_progress + ahead)) Pose();
}

bool Animator::PlayTo(float progress) {
    // Progress is stored before any action runs, so an action that enters a state keeps the
    // starting point Enter sets.
    const float from = std::exchange(_progress, progress);
    const unsigned entries = _entries;
    for (const ClipEvent& event : _playing.events) {
        // A step includes its start but not its end, so an event at 0.5 waits when a step stops
        // there and fires in the next. Only a step to 1 includes its end, or events at 1 would
        // never fire.
        if (event.at < from || (event.at >= progress && progress < 1)) continue;
        event.action();
        if (entries != _entries || !IsRunning()) return false;
    }
    return true;
}

void Animator::Finish() {
    // Set before SetTrigger, because Enter clears it for the next state; set afterwards, it would
    // freeze that state.
    _finished = true;
    Pose();
    if (const std::string& next = _states[_current].next; !next.empty()) SetTrigger(next);
}

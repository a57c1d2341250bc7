#pragma once

#include "platform/base/event.h"
#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"
#include "platform/timing/curve.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// What a track moves. Values count from the pose that the object had when the clip was added:
/// positions and rotation are offsets, scales and alpha are factors.
enum class Property {
    X,
    Y,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    /// Of the object's canvas group or, when it has none, of its first drawable.
    Alpha,
    /// The object is active while the value is at least a half.
    Active,
};

struct Track {
    Ref<SceneObject> target;
    Property property;
    /// Over the clip, from time 0 to 1.
    Curve curve;
};

struct ClipEvent {
    /// From 0 to 1. It fires exactly once each time the clip passes it, however long the frame.
    float at;
    Action action;
};

struct Clip {
    float seconds = 1;
    bool loops = false;
    std::vector<Track> tracks{};
    std::vector<ClipEvent> events{};
    /// The float parameter that multiplies its speed, if any.
    std::string speedParameter{};
    /// The state that follows a clip that does not loop; with none it holds its last pose.
    std::string next{};
    /// Where in the clip it starts, from 0 to 1, so that a crowd does not move in step.
    float startAt = 0;
};

/// Plays one clip at a time on engine time. It starts in the first state added. Whatever the present
/// clip leaves alone stands in its rest pose.
class Animator : public Behaviour {
public:
    /// Goes back to its first state each time it starts running.
    bool rewindsWhenShown = false;

    /// A trigger of the same name leads to the state from anywhere.
    Animator& AddState(std::string name, Clip clip);
    /// Leads to `state` whenever the bool `parameter` changes to `value`.
    Animator& EnterWhen(std::string parameter, bool value, std::string state);

    /// Restarts the state, unless it is a loop that already plays. An unknown name throws.
    void SetTrigger(std::string_view name);
    /// Bools start false and floats start at 1.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    const std::string& CurrentState() const;

protected:
    void OnEnable() override;
    void OnAnimate() override;

private:
    struct PosedTrack {
        Track track;
        /// The value its target rests at.
        Vec2 rest;
    };
    /// A clip as this animator plays it, with what a frame reads first.
    struct State {
        /// Each track beside its rest value, so that a pose reads one list.
        std::vector<PosedTrack> tracks;
        std::vector<ClipEvent> events;
        float seconds;
        bool loops;
        std::string speedParameter;
        std::string name;
        std::string next;
        float startAt;
    };
    struct Switch {
        std::string parameter;
        bool value;
        std::string state;
    };
    struct Parameter {
        std::string name;
        float value;
    };

    /// What a frame of the present state reads, held in the animator itself so that a frame need not
    /// reach into the list of states.
    struct Playing {
        std::span<const PosedTrack> tracks;
        std::span<const ClipEvent> events;
        float seconds = 1;
        float speed = 1;
        bool loops = false;
    };

    float Read(std::string_view name, float fallback) const;
    /// Takes up the present state again after it or the parameters changed.
    void Cue();
    void Enter(std::size_t state);
    /// Fires the events on the way. False when one of them left the state or stopped the animator.
    bool PlayTo(float progress);
    void Finish();
    void Pose();
    void Relax();

    Playing _playing;
    float _progress = 0;
    bool _finished = false;
    bool _posed = false;
    /// Counts the changes of state, so that an event which causes one is noticed.
    unsigned _entries = 0;
    std::size_t _current = 0;
    std::vector<State> _states;
    std::vector<Parameter> _parameters;
    std::vector<Switch> _switches;
};

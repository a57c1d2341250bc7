/*
 * Keeps the input that the current frame sees, apart from the queue of events still to come.
 * Feeding an event changes nothing visible until the next frame begins.
 */
#pragma once

#include "platform/base/sole.h"
#include "platform/input/input.h"

#include <deque>
#include <set>
#include <string>

/// What a window or a test reports.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp };

    Kind kind;
    Vec2 position{0};
    /// The mouse is 0.
    int finger = 0;
    float notches = 0;
    std::string key{};
};

/// Turns events into the per-frame view that `Input` gives.
class InputState : public Sole<InputState> {
public:
    bool multiTouch = true;

    Vec2 pointer{0};
    // Lasts one frame, as do `released`, `cancelled`, `wheel` and `keysPressed`, while `held` and
    // `keysHeld` stay until the release.
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool cancelled = false;
    float wheel = 0;
    std::vector<Touch> touches;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> keysPressed;
    std::set<std::string, std::less<>> keysHeld;

    void Feed(InputEvent event) { _queue.push_back(std::move(event)); }
    void BeginFrame();

private:
    void Take(const InputEvent& event);
    void BeginTouch(const InputEvent& event);
    void UpdateTouch(const InputEvent& event, Touch::Phase phase);

    std::deque<InputEvent> _queue;
    // Has a meaning only while `held` is true.
    int _pointerFinger = 0;
};

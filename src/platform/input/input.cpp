/*
 * Feeds queued events into the per-frame state and serves that state to the game. A new frame
 * first clears what held for one frame only, then takes events up to the next press or release of
 * the pointer. Touches are found by finger, and one that comes down when no other is listed also
 * drives the pointer until it ends.
 */
#include "platform/input/input.h"

#include "platform/input/input_state.h"

#include <algorithm>

namespace {

bool HasEnded(const Touch& touch) {
    return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled;
}

}  // namespace

void InputState::BeginFrame() {
    pressed = released = cancelled = false;
    wheel = 0;
    keysPressed.clear();
    // This must come before new events are taken: a finger still listed would have its next press
    // ignored.
    std::erase_if(touches, HasEnded);
    for (Touch& touch : touches) touch.phase = Touch::Phase::Stationary;

    // One press or release a frame, so that the quickest tap is still seen as both.
    while (!_queue.empty() && !pressed && !released) {
        // Down, up and down queued together spread over three frames. A further finger sets
        // neither flag, so its events do not stop the loop.
        Take(_queue.front());
        _queue.pop_front();
    }
}

void InputState::Take(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.kind) {
        case PointerDown: BeginTouch(event); break;
        case PointerMove: UpdateTouch(event, Touch::Phase::Moved); break;
        case PointerUp: UpdateTouch(event, Touch::Phase::Ended); break;
        case PointerCancel: UpdateTouch(event, Touch::Phase::Cancelled); break;
        case Wheel: wheel += event.notches; break;
        case KeyDown:
            // The insertion fails for a key already held, so a repeated KeyDown does not count as
            // a new press.
            if (keysHeld.insert(event.key).second) keysPressed.insert(event.key);
            break;
        case KeyUp: keysHeld.erase(event.key); break;
    }
}

void InputState::BeginTouch(const InputEvent& event) {
    const bool isKnown = std::ranges::find(touches, event.finger, &Touch::finger) != touches.end();
    if (isKnown || (!multiTouch && !touches.empty())) return;
    // When the pointer's finger lifts while another stays down, the other does not take over, and
    // a new finger becomes the pointer only once the list is empty.
    if (touches.empty()) {
        _pointerFinger = event.finger;
        pointer = event.position;
        pressed = held = true;
    }
    touches.push_back({event.finger, Touch::Phase::Began, event.position});
}

void InputState::UpdateTouch(const InputEvent& event, Touch::Phase phase) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        // With nothing down, a move is the mouse hovering, which shifts the pointer without making
        // a touch.
        if (touches.empty() && phase == Touch::Phase::Moved) pointer = event.position;
        return;
    }

    // A cancel may carry no position, as when the window loses focus, so the last known one stays.
    if (phase != Touch::Phase::Cancelled) touch->position = event.position;
    // A touch that begins and moves within one frame still reads Began, so its start is not
    // missed. An end or a cancel does replace Began.
    if (phase != Touch::Phase::Moved || touch->phase != Touch::Phase::Began) touch->phase = phase;
    if (!held || event.finger != _pointerFinger) return;
    pointer = touch->position;
    released = HasEnded(*touch);
    cancelled = phase == Touch::Phase::Cancelled;
    held = !released;
}

namespace Input {

Vec2 PointerPosition() { return InputState::Current().pointer; }
bool WasPointerPressed() { return InputState::Current().pressed; }
bool IsPointerHeld() { return InputState::Current().held; }
bool WasPointerReleased() { return InputState::Current().released; }
const std::vector<Touch>& Touches() { return InputState::Current().touches; }
void SetMultiTouch(bool on) { InputState::Current().multiTouch = on; }
bool WasKeyPressed(std::string_view key) { return InputState::Current().keysPressed.contains(key); }

}  // namespace Input

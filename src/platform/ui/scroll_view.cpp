/*
 * Moves the content within limits worked out afresh from the current sizes. Drags, coasting and
 * `SetVerticalPosition` all go through `SlideTo`, which clamps the position and stops the speed on
 * an axis that hits its limit. A drag measures the speed frame by frame, and coasting uses it up
 * afterwards.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"

#include <algorithm>

Box ScrollView::Travel() const {
    const Box window = Object().LocalBox();
    const Box sheet = Affine::Of(Vec2{0}, content->Scale()).BoundsOf(content->LocalBox());
    const Vec2 here = content->LocalPosition();
    // The minimum lines up the top and right edges, the maximum the bottom and left. A window from
    // 0 to 100 and content from 0 to 300 give -200 to 0. Content that fits turns the two round,
    // and pinning them also keeps the clamp in `SlideTo` valid.
    Box travel{window.max - sheet.max, window.min - sheet.min};
    // Content that fits stays where it was put.
    for (const int axis : {0, 1})
        if (!(axis == 0 ? horizontal : vertical) || travel.min[axis] > travel.max[axis])
            travel.min[axis] = travel.max[axis] = here[axis];
    return travel;
}

void ScrollView::SlideTo(Vec2 position) {
    const Box travel = Travel();
    const Vec2 allowed = glm::clamp(position, travel.min, travel.max);
    for (const int axis : {0, 1})
        if (allowed[axis] != position[axis]) _velocity[axis] = 0;
    if (allowed != content->LocalPosition()) content->SetLocalPosition(allowed);
}

float ScrollView::VerticalPosition() const {
    const Box travel = Travel();
    // With travel from -200 to 0, a position of -50 gives 50 / 200, or 0.25.
    return travel.Size().y > 0 ? (travel.max.y - content->LocalPosition().y) / travel.Size().y : 0;
}

void ScrollView::SetVerticalPosition(float position) {
    _velocity.y = 0;
    SlideTo({content->LocalPosition().x, Travel().At({0, 1 - position}).y});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsRunning()) return;
    _dragging = true;
    _velocity = Vec2{0};
    _lastPosition = content->LocalPosition();
    // Keeps the distance between content and pointer, so the content does not jump when the drag
    // starts.
    _grip = _lastPosition - Object().ToWorld().Inverse()(event.position);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_dragging && IsRunning()) SlideTo(Object().ToWorld().Inverse()(event.position) + _grip);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) { _dragging = false; }

void ScrollView::OnWheel(float notches) {
    constexpr float PushPerNotch = 700;
    (vertical ? _velocity.y : _velocity.x) -= notches * PushPerNotch;
}

void ScrollView::OnAfterFrame() {
    constexpr float Friction = 3;
    constexpr float Smoothing = 20;
    constexpr float Standstill = 5;
    const float seconds = Clock::RealFrameTime();
    if (seconds <= 0) return;

    const Vec2 position = content->LocalPosition();
    if (_dragging) {
        // Uses where the content really went, so pushing against a limit builds up no speed and
        // holding still before letting go lets it fade. At 60 frames a second a third of the new
        // value is mixed in.
        _velocity =
            glm::mix(_velocity, (position - _lastPosition) / seconds, std::min(1.0F, seconds * Smoothing));
        _lastPosition = position;
        return;
    }
    // The exponential makes the slowdown independent of the frame rate: about 5% of the speed is
    // left after a second.
    _velocity = glm::length(_velocity) < Standstill ? Vec2{0} : _velocity * std::exp(-Friction * seconds);
    SlideTo(position + _velocity * seconds);
}

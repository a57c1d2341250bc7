#include "platform/ui/button.h"

#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"
#include "platform/timing/curve.h"

#include <utility>

void Button::OnPointerDown(const PointerEvent& /*event*/) { SetPressed(true); }

void Button::OnPointerUp(const PointerEvent& /*event*/) { SetPressed(false); }

void Button::OnPointerExit(const PointerEvent& /*event*/) { SetPressed(false); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsRunning()) Clicked.Raise();
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) _changedAt = Clock::Uptime();
}

void Button::Modify(DrawState& state) const {
    // How deep it is pushed, by the seconds since the change. Let go, it springs past its rest.
    static const Curve dip{{0, 0}, {0.06F, 1, Ease::OutQuad}};
    static const Curve spring{{0, 1}, {0.08F, -0.6F}, {0.18F, 0}};
    const float depth = (_pressed ? dip : spring)(static_cast<float>(Clock::Uptime() - _changedAt));
    if (depth == 0 || !Object().HasRect()) return;

    const float scale = glm::mix(1.0F, pressedScale, depth);
    state.nudge = state.nudge * Affine::Of(Object().WorldBox().Centre() * (1 - scale), Vec2{scale});
}

#pragma once

#include "platform/base/event.h"
#include "platform/render/drawable.h"
#include "platform/ui/pointer.h"

/// Raises `Clicked` when an image of its tree that catches the pointer is tapped. It dips under the
/// finger for the eye only, so animations are free to scale the same object.
class Button : public DrawModifier, public PressHandler {
public:
    Event<> Clicked;
    float pressedScale = 0.95F;

    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Modify(DrawState& state) const override;

private:
    void SetPressed(bool pressed);

    bool _pressed = false;
    double _changedAt = -1;
};

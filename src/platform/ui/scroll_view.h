#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer.h"

/// Slides `content`, a child, behind its own rectangle, and lets it coast after a drag. Add a
/// `ClipArea` to hide the overhang and an image that catches the pointer to drag it by.
class ScrollView : public Behaviour, public DragHandler {
public:
    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;

    /// 0 at the bottom of the content, 1 at its top.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    /// Canvas units a second.
    Vec2 Velocity() const { return _velocity; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnAfterFrame() override;

private:
    /// The local positions that the content may take.
    Box Travel() const;
    void SlideTo(Vec2 position);

    Vec2 _grip{0};
    Vec2 _lastPosition{0};
    Vec2 _velocity{0};
    bool _dragging = false;
};

/*
 * Keeps a top-level screen canvas's rectangle and scale in step with the screen, and folds each
 * modifier's own settings into the draw state it is given.
 */
#include "platform/ui/canvas.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

void Canvas::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    OnLayout();
}

void Canvas::OnLayout() {
    SceneObject& object = Object();
    if (space == Space::World ||
        (object.Parent() != nullptr && object.Parent()->FindUpwards<Canvas>() != nullptr))
        return;

    const Vec2 screen = Screen::Size();
    // Replaces a factor set by hand. A screen of 1200 by 800 fitted to 400 by 400 takes the
    // smaller of 3 and 2, so the rectangle becomes 600 by 400.
    if (fitTo) _scaleFactor = std::min(screen.x / fitTo->x, screen.y / fitTo->y);
    object.SetRect(Rect::At(screen * 0.5F, screen / _scaleFactor));
    if (object.Scale() != Vec2{_scaleFactor}) object.SetScale(_scaleFactor);
}

void Canvas::Modify(DrawState& state) const {
    state.canvas = this;
    state.clip.reset();
}

void CanvasGroup::Modify(DrawState& state) const {
    state.alpha *= alpha;
    state.catchesPointer = state.catchesPointer && catchesPointer;
}

void ClipArea::Modify(DrawState& state) const {
    const Box own = Object().WorldBox();
    // Nested areas can only narrow the clip.
    state.clip = state.clip ? state.clip->Intersection(own) : own;
}

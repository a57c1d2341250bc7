/*
 * Paints a sprite placed by its pivot, and tells an object's behaviours when its area meets the
 * main camera's view.
 */
#include "platform/render/sprite_view.h"

#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"

Box SpriteView::LocalBox() const {
    const Vec2 size = sprite.Size();
    // Art y runs downwards, hence the flip: a 100 by 50 sprite with pivot {50, 50} gets {0, 25},
    // so it stands on the object.
    const Vec2 toCentre = (size * 0.5F - pivot.value_or(size * 0.5F)) * Vec2{1, -1};
    return Box::Around(toCentre * scale, size * scale);
}

void SpriteView::Draw(Painter& painter) const {
    painter.Paint(sprite, LocalBox(), {.color = color, .glows = glows});
}

void SightSensor::OnAfterFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->View().Overlaps(Object().ToWorld().BoundsOf(area))) return;
    // Switched off first, so the sensor reports once. The loop rereads the size, so behaviours
    // added meanwhile are reached too.
    SetEnabled(false);
    for (std::size_t i = 0; i < Object().Behaviours().size(); ++i) Object().Behaviours()[i]->OnVisible();
}

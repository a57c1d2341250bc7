/*
 * Tracks the camera constructed last and maps between its world view and screen pixels.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"

namespace {
Ref<Camera> newest;
}  // namespace

Camera::Camera() { newest = this; }

Ref<Camera> Camera::Main() { return newest; }

float Camera::Aspect() { return Screen::Size().x / Screen::Size().y; }

Box Camera::View() const { return Box::Around(Object().Position(), Vec2{Aspect(), 1} * size * 2.0F); }

Affine Camera::ToScreen() const {
    // The view is twice `size` high: with 1000 pixels and a size of 5, a unit spans 100 pixels,
    // and the object lands at the screen's centre.
    const float pixelsPerUnit = Screen::Size().y / (2 * size);
    return Affine::Of(Screen::Size() * 0.5F - Object().Position() * pixelsPerUnit, Vec2{pixelsPerUnit});
}

Camera::Ray Camera::RayThrough(Vec2 screen) const {
    return {{ScreenToWorld(screen), Object().Position3().z + nearClip}, Forward()};
}

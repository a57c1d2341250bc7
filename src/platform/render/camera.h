#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

/// An orthographic camera, centred on its object and looking along +z. The newest one is the main one.
class Camera : public Behaviour {
public:
    /// Half the height of the view, in world units.
    float size = 5;
    Color background{0, 0, 0, 1};
    /// Read only by the editor's markers.
    bool isPerspective = false;
    float fieldOfView = 60;
    float nearClip = 0.3F;
    float farClip = 1000;

    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    Camera();

    /// Empty in a scene without one.
    static Ref<Camera> Main();

    static float Aspect();
    static Vec3 Forward() { return {0, 0, 1}; }
    Box View() const;
    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return ToScreen()(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return ToScreen().Inverse()(screen); }
    Ray RayThrough(Vec2 screen) const;
};

#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

#include <optional>

class Canvas;
class Painter;

/// Base of all that is seen. Under a canvas things are drawn in tree order, later on top; elsewhere
/// they are drawn through the camera, sorted by `order` and then by tree order.
class Drawable : public Behaviour {
public:
    Color color;
    int order = 0;

    /// The painter is set to this object's own units.
    virtual void Draw(Painter& painter) const = 0;
    /// Whether a pointer at this point, in the object's own units, lands on it.
    virtual bool Catches(Vec2 /*local*/) const { return false; }

    const Drawable* AsDrawable() const final { return this; }
};

/// What an object hands down to its own drawables and to all below it.
struct DrawState {
    /// Applied on top of the world placement, for the eye only: rules and pointer rays ignore it.
    Affine nudge;
    const Canvas* canvas = nullptr;
    float alpha = 1;
    bool catchesPointer = true;
    /// In screen pixels.
    std::optional<Box> clip;
};

/// Base of the behaviours that change how their object's whole tree is drawn.
class DrawModifier : public Behaviour {
public:
    virtual void Modify(DrawState& state) const = 0;

    const DrawModifier* AsDrawModifier() const final { return this; }
};

#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

#include <optional>

/// Shows a sprite at its own proportions, with no rectangle: the part of a figure, a prop, a shot.
class SpriteView : public Drawable {
public:
    Sprite sprite;
    /// The point of the drawing, in its SVG coordinates, that sits on the object. Default: the centre.
    std::optional<Vec2> pivot;
    /// The object's units per art unit.
    float scale = 1;
    /// Adds light instead of covering.
    bool glows = false;

    explicit SpriteView(Sprite picture = {}) : sprite(std::move(picture)) {}

    Box LocalBox() const;
    void Draw(Painter& painter) const override;
};

/// Calls `OnVisible` on the behaviours of its object, once, when `area` first meets the camera's view.
class SightSensor : public Behaviour {
public:
    /// In the object's own units.
    Box area;

protected:
    void OnAfterFrame() override;
};

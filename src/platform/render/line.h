#pragma once

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

#include <vector>

/// A band through several points, with the sprite stretched left to right along each leg.
class Line : public Drawable {
public:
    Sprite sprite;
    /// In the object's own units.
    float width = 1;
    bool glows = false;
    /// World positions.
    std::vector<Vec2> points;
    /// When set, the line follows these objects instead of `points`.
    std::vector<Ref<SceneObject>> through;

    void Draw(Painter& painter) const override;
};

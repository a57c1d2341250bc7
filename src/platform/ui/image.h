#pragma once

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

#include <functional>
#include <memory>

struct ImageStyle {
    enum class Side { Left, Right, Bottom, Top };

    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepsAspect = false;
    /// Shrinks or grows the corners of a nine-slice sprite.
    float borderScale = 1;
    /// The side that a partly filled image grows from.
    Side fillFrom = Side::Left;

    bool operator==(const ImageStyle&) const = default;
};

/// Fills its object's rectangle with a sprite (nine-sliced when the drawing has a border), or with
/// plain colour when it has none.
class Image : public Drawable {
public:
    Sprite sprite;
    ImageStyle style;
    /// The share that is drawn. Nine-slice sprites get shorter and keep their ends; others are cut.
    float fill = 1;
    bool catchesPointer = false;
    /// Narrows the pointer's target: gets the point as fractions of the rectangle from its lower left.
    std::function<bool(Vec2)> hitShape;
    std::shared_ptr<Material> material;

    explicit Image(Sprite picture = {}) : sprite(std::move(picture)) {}

    /// Gives the rectangle the sprite's own size.
    void UseSpriteSize();

    void Draw(Painter& painter) const override;
    bool Catches(Vec2 local) const override;
    /// Where the sprite goes, in the object's own units.
    Box SpriteBox() const;
};

/// Covers its rectangle in its colour, except for a hole in the shape of another image. It is drawn
/// only while that image's object is shown; disable the image itself so that only its hole is seen.
class CutOut : public Drawable {
public:
    Ref<Image> hole;

    void Draw(Painter& painter) const override;
};

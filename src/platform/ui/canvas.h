#pragma once

#include "platform/render/drawable.h"

#include <optional>

/// Draws its tree as one piece, in tree order. A canvas inside another is lifted out of its parent's
/// order and clipping.
class Canvas : public DrawModifier {
public:
    enum class Space {
        /// Over the world, sorted among the screen canvases by `order`; takes pointer input. At the
        /// top level its rectangle is kept covering the screen.
        Screen,
        /// Through the camera, sorted among the sprites by `order`: a health bar, a damage number.
        World,
    };

    Space space;
    int order;
    /// When set, the scale factor follows the screen so that a rectangle of this size just fits.
    std::optional<Vec2> fitTo;

    explicit Canvas(Space canvasSpace = Space::Screen, int sortOrder = 0)
        : space(canvasSpace), order(sortOrder) {}

    /// Screen pixels per canvas unit.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    void Modify(DrawState& state) const override;

protected:
    void OnLayout() override;

private:
    float _scaleFactor = 1;
};

/// Fades a whole tree, and can let the pointer through it.
class CanvasGroup : public DrawModifier {
public:
    float alpha = 1;
    bool catchesPointer = true;

    void Modify(DrawState& state) const override;
};

/// On a screen canvas, hides whatever of its tree lies outside its rectangle, from the pointer too.
class ClipArea : public DrawModifier {
public:
    void Modify(DrawState& state) const override;
};

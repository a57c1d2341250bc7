#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

// A layout places its object's active children at the end of each frame, and once when a scene has
// been created. It anchors them to its top left corner and respects their pivots.

/// Equal cells, row by row.
class GridLayout : public Behaviour {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 means as many as fit the width.
    int columns = 0;
    bool startsAtBottom = false;
    /// Where the block of cells sits in the rectangle, as an anchor.
    Vec2 alignment{0.5F};
    /// Aligns a short last row on its own.
    bool alignsLastRow = false;

    void Arrange();

protected:
    void OnLayout() override { Arrange(); }
};

/// A row from left to right or a column from top to bottom. Children keep their own sizes.
class StackLayout : public Behaviour {
public:
    enum class Axis { Row, Column };

    Axis axis;
    float spacing;
    /// Before the first child and after the last.
    Vec2 padding{0};
    Vec2 alignment{0.5F};
    /// Makes its own rectangle as long as its content.
    bool hugsContent = false;

    explicit StackLayout(Axis stackAxis, float gap = 0) : axis(stackAxis), spacing(gap) {}

    void Arrange();

protected:
    void OnLayout() override { Arrange(); }
};

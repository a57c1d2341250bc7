#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// Makes the cell views as children of its own object, row by row from the bottom.
class GridCreator : public Behaviour {
public:
    Template _gridObject;
    /// At most 10 each, and enough to hold the start block.
    int _sizeX = 0;
    int _sizeY = 0;

    Vec2i GetGridSize() const { return {_sizeX, _sizeY}; }

protected:
    void OnCreate() override;
};

#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"

/// One cell's view. Its object shows the dashed outline; child 0 marks the lower left corner, and
/// child 1 is the fill.
class Cell : public Behaviour {
public:
    Vec2i GetIndex() const { return _index; }
    void SetIndedx(int x, int y) { _index = {x, y}; }

private:
    Vec2i _index{0};
};

#pragma once

#include "platform/render/drawable.h"
#include "platform/scene/behaviour.h"

#include <vector>

/// Draws a character in front of those that stand higher on the field.
class AutoSetSortingOrder : public Behaviour {
public:
    /// For characters that move: sorts every frame, not just once.
    bool IsDynamic = false;
    /// The orders they have at creation are kept relative to one another.
    std::vector<Ref<Drawable>> _spriteRenderers;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Sort(); }
    void OnFrame() override;

private:
    void Sort();

    OrderShift _rows;
};

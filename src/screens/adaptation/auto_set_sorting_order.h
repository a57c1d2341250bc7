#pragma once

#include "platform/scene/behaviour.h"

#include <optional>
#include <vector>

class Drawable;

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
    struct SortableSprite {
        Ref<Drawable> spriteRenderer;
        int relativeOrder;
    };

    void Sort();

    std::vector<SortableSprite> _sortableSprites;
    std::optional<int> _sortedAt;
};

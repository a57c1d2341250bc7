#pragma once

#include "core/records/enums.h"
#include "platform/base/geometry.h"
#include "platform/render/sprite.h"

#include <vector>

/// What one kind of cat or grid piece is. The table, the items and the heroes share it.
struct ItemDefinition {
    ItemCategoryType CategoryType{};
    ItemType Type{};
    /// One per level.
    std::vector<Sprite> Image{};
    /// The offsets of the covered cells from the anchor cell, which is the lower left one.
    std::vector<Vec2i> Area{};

    const Sprite& GetLevelSprite(int level) const { return Image.at(static_cast<std::size_t>(level - 1)); }
};

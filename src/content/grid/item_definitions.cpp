/*
 * Composes the pictures and grid cells of the items from a few shapes, and keeps them in one list
 * that is built on first use and handed out by reference. A cat gets a picture for each level,
 * stacked from plate, role icon and figure. A grid piece gets a single picture with one tile per
 * cell.
 */
#include "content/grid/item_definitions.h"

#include "content/cats/cat_looks.h"
#include "content/kit/palette.h"
#include "grid/area.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

/// A shape, and how a cat is arranged on its plate. Places count from the plate's centre, y downwards.
struct Shape {
    // Here y counts upwards, the opposite of the places below: (0, 1) is the cell above (0, 0).
    std::vector<Vec2i> cells;
    Vec2 catPlace{0};
    float catScale = 1;
    /// Where the role's icon fills the spare end, if there is one.
    std::optional<Vec2> iconPlace{};
    std::string_view plate = "ui_tile";
    bool mirrorsPlate = false;
};

const Shape Single{{{0, 0}}, {0, -8}, 0.6F};
// The plate is 400 by 200: the cat stands left of its centre and the icon fills the right end.
const Shape Across{{{0, 0}, {1, 0}}, {-72, -14}, 0.66F, Vec2{104, -8}};
const Shape Upright{{{0, 0}, {0, 1}}, {0, 64}, 0.7F, Vec2{6, -108}};
const Shape Square{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, -8}, 1.14F};
const Shape Corner{{{0, 0}, {1, 0}, {0, 1}}, {-88, 54}, 0.78F, Vec2{112, 92}, "ui_tile_l"};
const Shape MirroredCorner{{{0, 0}, {1, 0}, {1, 1}}, {80, 54}, 0.78F, Vec2{-104, 92}, "ui_tile_l", true};

Vec2 SizeOf(const Shape& shape) { return Vec2{ExtentOf(shape.cells)} * CellSize; }

// `level` counts from 1, and `at` throws for a level that has no plate colour.
Sprite CatPlate(ItemType type, int level, const Shape& shape, std::string_view roleIcon) {
    std::vector<SpriteLayer> layers{{.sprite = Sprite::Named(shape.plate),
                                     .size = SizeOf(shape),
                                     .scale = {shape.mirrorsPlate ? -1 : 1, 1},
                                     .tint = Palette::LevelPlate.at(static_cast<std::size_t>(level - 1))}};
    // `Single` and `Square` have no place for an icon, so the one passed for `Dagger` or `Lucky`
    // is not drawn.
    if (shape.iconPlace)
        layers.push_back(
            {.sprite = Sprite::Named(roleIcon), .offset = *shape.iconPlace, .scale = Vec2{0.8F}});
    // Comes last so that the figure lies over the plate and the icon.
    layers.push_back(
        {.sprite = CatFigure(type, level), .offset = shape.catPlace, .scale = Vec2{shape.catScale}});
    return Sprite::Stack(fmt::format("item_{}_{}", NameOf(type), level), SizeOf(shape), std::move(layers));
}

ItemDefinition Cat(ItemCategoryType category, ItemType type, const Shape& shape, std::string_view roleIcon) {
    ItemDefinition cat{.CategoryType = category, .Type = type, .Area = shape.cells};
    // Pictures are stored by level minus one: `Image[0]` belongs to level 1.
    for (int level = 1; level <= MaxCatLevel; ++level)
        cat.Image.push_back(CatPlate(type, level, shape, roleIcon));
    return cat;
}

ItemDefinition Fighter(ItemType type, const Shape& shape) {
    return Cat(ItemCategoryType::Attack, type, shape, "icon_damage");
}

ItemDefinition Piece(ItemCategoryType category, ItemType type, const Shape& shape) {
    std::vector<SpriteLayer> tiles;
    for (const Vec2i& cell : shape.cells) {
        // Takes the cell's middle relative to the shape's, then turns y over for the sprite. In
        // `Upright`, cell (0, 1) gives (100, 300) - (100, 200) = (0, 100), so its tile goes to (0,
        // -100), the upper half.
        const Vec2 place = (Vec2{cell} + 0.5F) * CellSize - SizeOf(shape) / 2.0F;
        tiles.push_back({.sprite = Sprite::Named("ui_grid_piece"), .offset = {place.x, -place.y}});
    }
    const Sprite picture =
        Sprite::Stack(fmt::format("item_{}", NameOf(type)), SizeOf(shape), std::move(tiles));
    // Filled by position, so it depends on the order of the fields: category, type, pictures,
    // cells.
    return {category, type, {picture}, shape.cells};
}

}  // namespace

const std::vector<ItemDefinition>& ItemDefinitions() {
    using enum ItemType;
    using enum ItemCategoryType;
    static const std::vector<ItemDefinition> all{
        // The six cats of the guided battle just fill the start block, wherever its grid piece goes.
        Fighter(Dagger, Single),
        Fighter(Shuriken, Single),
        Cat(Bonus, Lucky, Single, "coin_silver"),
        Cat(Bonus, Shield, Across, "icon_shield"),
        Fighter(Wizard, Upright),
        Fighter(Axe, Across),

        Fighter(Archer, Upright),
        Fighter(Spear, MirroredCorner),
        Cat(Bonus, Monashka, Upright, "icon_heart"),

        Piece(Cell, Cell_1X1, Single),
        Piece(Cell, Cell_2X1, Across),
        Piece(Cell, Cell_1X2, Upright),
        Piece(CellRewarded, CellRewarded_1, Corner),
        Piece(CellRewarded, CellRewarded_2, MirroredCorner),
        Piece(CellRewarded, CellRewarded_3, Square),
        Piece(CellRewarded, CellRewarded_4, Across),

        // The table holds the last two back until levels 2 and 3.
        Fighter(Zeus, Square),
        Fighter(Sniper, Corner),
    };
    return all;
}

// Searches the list from the front and throws for a type without an entry, so callers need no
// check for a missing result. The reference points into the static list and outlives the call.
const ItemDefinition& DefinitionOf(ItemType type) {
    const auto found = std::ranges::find(ItemDefinitions(), type, &ItemDefinition::Type);
    if (found == ItemDefinitions().end()) throw std::out_of_range(fmt::format("{} is no item", NameOf(type)));
    return *found;
}

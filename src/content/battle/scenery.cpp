/*
 * Lays out the backdrop of each chapter under one root: the ground, the strips that widen it to
 * both sides, and the wall. Only the first chapter starts active. The two lists returned run in
 * step, with chapter 1 at index 0 of both.
 */
#include "content/battle/scenery.h"

#include "content/battle/field.h"
#include "platform/render/sprite_view.h"
#include "platform/scene/scenes.h"

#include <fmt/core.h>

namespace {

// Each chapter needs its own "field", "side", "wall" and "wall_side" pictures, named like
// "field_ch1".
constexpr int Chapters = 5;
constexpr float StripWidth = 540;
/// The middle of the wall's picture, upwards from the middle of the column.
constexpr float WallHeight = -625;

SpriteView& AddTile(SceneObject& parent, const Sprite& sprite, Vec2 centre, Vec2 mirror, int order) {
    SceneObject& tile = parent.AddChild(sprite.Name(), centre);
    tile.SetScale(mirror);
    auto& view = tile.Add<SpriteView>(sprite);
    view.order = order;
    return view;
}

/// A strip's left edge matches the column, so every other one is mirrored.
void AddSides(SceneObject& parent, const Sprite& strip, float y, int order) {
    // Rounded up, so the strips cover the whole bleed: 600 would take two on each side, and 0
    // none.
    const int count = static_cast<int>(std::ceil(Kit::Bleed.x / StripWidth));
    for (const float side : {-1.0F, 1.0F})
        for (int i = 0; i < count; ++i) {
            // The middle of strip i, counted outwards from the column's edge: 270 beyond it, then
            // 810.
            const float x = side * (Kit::Column.x / 2 + StripWidth * (static_cast<float>(i) + 0.5F));
            AddTile(parent, strip, {x, y}, {i % 2 == 0 ? side : -side, 1}, order);
        }
}

void AddChapter(Sceneries& sceneries, SceneObject& parent, int chapter) {
    const auto art = [chapter](const char* piece) {
        return Sprite::Named(fmt::format("{}_ch{}", piece, chapter));
    };
    SceneObject& scenery = parent.AddChild(fmt::format("Chapter {}", chapter));
    scenery.SetActive(chapter == 1);
    sceneries.chapters.emplace_back(scenery);

    // Some window shapes show more above and below the column, where the picture goes on mirrored.
    for (const float row : {0.0F, -1.0F, 1.0F}) {
        SceneObject& ground = scenery.AddChild("Ground", Vec2{0, row * Kit::Column.y});
        // The rows above and below are flipped, so that equal edges of the picture meet at the
        // seam.
        ground.SetScale({1, row == 0 ? 1 : -1});
        AddTile(ground, art("field"), {0, 0}, {1, 1}, FieldOrder::Ground);
        AddSides(ground, art("side"), 0, FieldOrder::Ground);
    }

    AddSides(scenery, art("wall_side"), WallHeight, FieldOrder::Wall);
    AddTile(scenery, art("wall"), {0, WallHeight}, {1, 1}, FieldOrder::Wall);
    // A second copy right over the wall. It barely shows until its colour is changed through
    // `wallBlushes`, which then tints the wall at 0.4 strength.
    SpriteView& blush = AddTile(scenery, art("wall"), {0, WallHeight}, {1, 1}, FieldOrder::Wall);
    blush.color.a = 0.4F;
    sceneries.wallBlushes.emplace_back(blush);
}

}  // namespace

Sceneries BuildSceneries() {
    SceneObject& root = Scenes::NewObject("Sceneries");
    // From here down, all places and sizes are in art units.
    root.SetScale(Kit::ArtUnit);
    Sceneries sceneries;
    for (int chapter = 1; chapter <= Chapters; ++chapter) AddChapter(sceneries, root, chapter);
    return sceneries;
}

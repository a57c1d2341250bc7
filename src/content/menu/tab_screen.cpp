/*
 * Draws the backdrop shared by the tab screens and puts a title ribbon over it. AddMenuBackdrop
 * works from back to front: plain colour above and below, then a row of mirrored tiles, then three
 * sets of swaying clouds. DressTabScreen adds the ribbon afterwards, so that it stays on top.
 */
#include "content/menu/tab_screen.h"

#include "content/kit/motion.h"

#include <array>

namespace {

// Four on each side and one in the middle make nine tiles, each a column wide.
constexpr int TilesEachSide = 4;
constexpr Color SkyTop = Color::Hex(0x3E8EE8);
constexpr Color Grass = Color::Hex(0x6FBE55);

struct Cloud {
    std::string_view drawing;
    Vec2 place;
    float alpha;
    float seconds;
};

// Each cloud has a period of its own, so they drift out of step.
const std::array Clouds{
    Cloud{"cloud_small", {-400, 250}, 0.4F, 23}, Cloud{"cloud_small", {400, 215}, 0.4F, 29},
    Cloud{"cloud", {440, 500}, 0.85F, 19},       Cloud{"cloud_long", {-440, 620}, 0.85F, 26},
    Cloud{"cloud", {430, 1200}, 0.85F, 22},      Cloud{"cloud", {-420, 1290}, 0.85F, 17}};

void AddCloud(SceneObject& sky, const Cloud& cloud, Vec2 shift) {
    const Sprite sprite = Sprite::Named(cloud.drawing);
    const Vec2 place = cloud.place + shift;
    // The drawing keeps its natural size; only its place and alpha vary.
    Image& image = Kit::Picture(sky, sprite, Kit::FromTop(place.x, place.y, sprite.Size()));
    image.color.a = cloud.alpha;
    Kit::Animate(
        image.Object(),
        {.seconds = cloud.seconds, .loops = true, .tracks = {{image.Object(), Property::X, Kit::Sway(60)}}});
}

void AddWash(SceneObject& parent, std::string name, const Rect& rect, Color color) {
    Kit::Group(parent, std::move(name), rect).Add<Image>().color = color;
}

}  // namespace

void AddMenuBackdrop(SceneObject& parent) {
    SceneObject& backdrop = Kit::Group(parent, "Backdrop");
    // The extra 8 units let each wash run 4 under the edge of the tiles, so no gap shows there.
    const Vec2 margin{Kit::Column.x + 2 * Kit::Bleed.x, Kit::Bleed.y + 8};
    AddWash(backdrop, "Sky", Kit::FromTop(0, -Kit::Bleed.y / 2, margin), SkyTop);
    AddWash(backdrop, "Grass", Kit::FromBottom(0, -Kit::Bleed.y / 2, margin), Grass);
    for (int tile = -TilesEachSide; tile <= TilesEachSide; ++tile) {
        // A slight overlap hides the seams.
        const Rect place = Rect::At({static_cast<float>(tile) * Kit::Column.x, 0}, Kit::Column + Vec2{4, 0});
        // Every other tile is mirrored, so neighbours meet at the same edge of the drawing.
        // Negative odd numbers give a remainder of -1, hence the test against 0.
        Kit::Panel(backdrop, "menu_backdrop", place).Object().SetScale({tile % 2 == 0 ? 1 : -1, 1});
    }
    // The set is repeated to fill wide windows. The cloud at (-400, 250) also appears at (-1900,
    // 340) and (1100, 180); the uneven heights make the repetition harder to see.
    for (const Vec2& shift : {Vec2{-1500, 90}, Vec2{0}, Vec2{1500, -70}})
        for (const Cloud& cloud : Clouds) AddCloud(backdrop, cloud, shift);
}

void DressTabScreen(SceneObject& root, std::string title) {
    AddMenuBackdrop(root);
    Kit::Ribbon(root, std::move(title), Kit::FromTop(0, 290, {790, 160}));
}

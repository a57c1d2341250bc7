/*
 * Builds the collection tab: a scrolling album with a row for each cat and a cell for each of its
 * levels. Each cell holds a CollectionItem with its type, its level and three ready-made pictures
 * for locked, gift and unlocked. AddCollection works out the page's height from the number of
 * cats, lets AddAlbum make the window around it, and then fills the page from the top down.
 */
#include "content/menu/collection.h"

#include "content/cats/cat_looks.h"
#include "content/kit/motion.h"
#include "content/menu/tab_screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "screens/menu/collection_item.h"
#include "screens/menu/tab_panel.h"

#include <fmt/format.h>

namespace {

const Vec2 CellSize{210, 210};
constexpr float RowHeight = 318;

// Stacks plate and figure into one sprite, so a cell changes its look by swapping a single
// picture. The figure is drawn at 0.58 and moved 8 down.
Sprite CellPicture(const std::string& name, const Sprite& plate, const Sprite& figure) {
    return Sprite::Stack(
        name, CellSize,
        {{.sprite = plate, .size = CellSize}, {.sprite = figure, .offset = {0, -8}, .scale = Vec2{0.58F}}});
}

void AddGift(SceneObject& cell) {
    SceneObject& gift = Kit::Picture(cell, "icon_gift", Rect::At({44, -34}, {120, 120})).Object();
    Kit::Animate(gift, Kit::Wiggle(gift));
    // Starts hidden, as the cell itself starts with its locked picture.
    gift.SetActive(false);
}

void AddCell(SceneObject& row, ItemType type, int level) {
    // Levels count from 1 and the palette's lists from 0.
    const auto index = static_cast<std::size_t>(level - 1);
    const std::string name = fmt::format("{} {}", CatName(type), level);
    const Sprite figure = CatFigure(type, level);
    // Subtracting 2.5 centres four cells: levels 1 to 4 land at x -339, -113, 113 and 339, with 16
    // between neighbours. A different MaxCatLevel would need a different middle.
    SceneObject& cell =
        Kit::Group(row, name, Kit::FromTop((static_cast<float>(level) - 2.5F) * 226, 194, CellSize));

    auto& item = cell.Add<CollectionItem>();
    item.type = type;
    item.level = level;
    // The locked picture uses the same figure tinted dark, so it shows the shape of the cat to
    // come.
    item.LockedSprite = CellPicture(name + " locked", Sprite::Named("ui_collection_cell_locked"),
                                    figure.Tinted(Color::Hex(0x241836)));
    item.GiftSprite = CellPicture(name + " gift", Sprite::Named("ui_collection_cell_gift"), figure);
    item.UnlockedSprite =
        CellPicture(name, Sprite::Named("ui_collection_cell").Tinted(Palette::LevelPlate[index]), figure);
    Kit::MakeButton(cell.Add<Image>(item.LockedSprite));

    AddGift(cell);
    SceneObject& badge =
        Kit::Panel(cell, "ui_badge", Kit::FromTop(-80, 24, {62, 62}), Palette::LevelTrim[index]).Object();
    Kit::Label(badge, std::to_string(level), Rect::Stretched(), 36);
}

/// Returns the page that slides behind the window.
SceneObject& AddAlbum(SceneObject& root, float pageHeight) {
    Rect place = TabContentRect();
    place.size.x -= 48;
    SceneObject& frame = Kit::Panel(root, "ui_panel", place).Object();
    Kit::Prose(frame, "Send a new cat into battle to earn a gift!", Kit::FromTop(0, 84, {900, 56}), 38);

    SceneObject& window = Kit::Group(frame, "Album", Rect::At({0, -45}, place.size - Vec2{82, 170}));
    window.Add<ClipArea>();
    // An invisible image over the whole window. With alpha 0 it draws nothing, but it catches the
    // pointer, so a drag can also begin in the gaps between cells.
    auto& grip = window.Add<Image>();
    grip.color.a = 0;
    grip.catchesPointer = true;
    // Placing the centre half the page's height below the window's top makes their top edges meet,
    // so the album opens at the first row.
    SceneObject& page = Kit::Group(window, "Page", Kit::FromTop(0, pageHeight / 2, {950, pageHeight}));
    window.Add<ScrollView>().content = page;
    return page;
}

}  // namespace

void AddCollection(SceneObject& layer) {
    SceneObject& root = *AddTabScreen<CollectionPanelUI>(layer, "Collection")._mainPanel;
    DressTabScreen(root, "COLLECTION");
    // Ten cats, for example, would give 3200: ten rows of 318 and 20 to spare at the bottom.
    SceneObject& page = AddAlbum(root, RowHeight * static_cast<float>(CatLooks().size()) + 20);

    // Rows are placed by their centres, so the first one starts half a row down.
    float y = RowHeight / 2;
    for (const CatLook& cat : CatLooks()) {
        SceneObject& row = Kit::Group(page, CatName(cat.type) + " row", Kit::FromTop(0, y, {950, RowHeight}));
        Kit::Prose(row, CatName(cat.type), Kit::FromTop(0, 46, {600, 60}), 48);
        for (int level = 1; level <= MaxCatLevel; ++level) AddCell(row, cat.type, level);
        y += RowHeight;
    }
}

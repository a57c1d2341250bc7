/*
 * Builds the dialog that shows a cat at its merge levels. AddItemInfo puts an ItemInfoPanelUI on a
 * holder, opens a dialog below it and has AddLevelCard make one card per column, each writing its
 * texts into the panel's slot of that index. The cards have to come before the cat entries,
 * because each entry is given the list of card images along with its own sprites.
 */
#include "content/menu/item_info.h"

#include "content/cats/cat_looks.h"
#include "content/kit/heading.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "content/menu/stat_lines.h"
#include "screens/adaptation/text_with_underlay.h"
#include "screens/cats/cat_info_scroll_ui.h"
#include "screens/cats/item_info_panel_ui.h"

namespace {

const Vec2 LevelCardSize{440, 640};

SceneObject& AddOwnLevelMark(SceneObject& card) {
    SceneObject& frame = Kit::Group(card, "Own level");
    SceneObject& tag = Kit::Panel(frame, "ui_button_red", Kit::FromTop(-120, 8, {210, 112})).Object();
    Kit::Label(tag, "YOURS", Rect::At({0, 10}, {170, 60}), 40);
    tag.SetRotation(8);
    Kit::Animate(tag, Kit::Pulse(tag));
    return tag;
}

/// The four stand two by two, which leaves the statistics room to be read. Returns the cat's image.
Image& AddLevelCard(SceneObject& sheet, ItemInfoPanelUI& info, std::size_t column) {
    // Columns 0 and 1 form the upper row, 2 and 3 the lower. Column 3 lands at x 230, y 1150.
    // Cards of 440 by 640 leave a gap of 20 between the two sides and 40 between the rows.
    const Rect place = Kit::FromTop(column % 2 == 0 ? -230 : 230, column < 2 ? 470 : 1150, LevelCardSize);
    SceneObject& card = Kit::Panel(sheet, "ui_collection_cell", place, Palette::LevelPlate[column]).Object();
    Image& figure = Kit::Picture(card, Sprite{}, Kit::FromTop(0, 235, {290, 290}));
    info._levelText[column] = Kit::Heading(card, "Level", Kit::FromTop(110, 62, {180, 70}), 52);
    info._nameTU[column] = Kit::Heading(card, "Name", Kit::FromTop(0, 396, {380, 64}), 46);

    const auto lines = AddStatLines(card, Kit::FromTop(0, 522, {390, 180}), 36);
    info._damageText[column] = lines.damage;
    info._speedText[column] = lines.speed;
    info._rangeText[column] = lines.range;
    info._cointText[column] = lines.coins;
    info._shieldText[column] = lines.shield;
    info._healthText[column] = lines.heal;
    // The mark is added last, so it lies over the card's figure and texts.
    info._currenttlyHave[column] = AddOwnLevelMark(card);
    return figure;
}

}  // namespace

void AddItemInfo(SceneObject& layer) {
    SceneObject& holder = Kit::Group(layer, "Item info");
    auto& info = holder.Add<ItemInfoPanelUI>();
    // The close action keeps a reference to the panel, which sits on the holder above the dialog.
    const Kit::DialogParts dialog =
        Kit::Dialog(holder, "Root", {1010, 1540}, "MERGE LEVELS", [&info] { info.Close(); });
    info._mainPanel = dialog.root;
    dialog.sheet.Add<CatInfoScrollUI>()._itemInfoPanelUI = info;

    // Kept in column order, so an index here means the same card as in the panel's text slots.
    std::vector<Ref<Image>> figures;
    for (std::size_t column = 0; column < ItemInfoPanelUI::Columns; ++column)
        figures.emplace_back(AddLevelCard(dialog.sheet, info, column));
    for (const CatLook& cat : CatLooks()) {
        // Every entry gets the same card images; cats differ in type, name and sprites.
        ItemInfo entry{.Type = cat.type, .Visual = figures, .Name = CatName(cat.type)};
        // Levels count from 1 but the list from 0, so the sprite of level 3 is found at index 2.
        for (int level = 1; level <= MaxCatLevel; ++level)
            entry.VisualSprites.push_back(CatFigure(cat.type, level));
        info._catsInfo.push_back(std::move(entry));
    }
}

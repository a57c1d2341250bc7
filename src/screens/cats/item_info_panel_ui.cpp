/*
 * Fills a page that shows one cat at each merge level, one column a level. Opening stores the kind
 * and the level, opens the panel and then rewrites the columns from the cat's template and its
 * entry in _catsInfo.
 */
#include "screens/cats/item_info_panel_ui.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/adaptation/text_with_underlay.h"
#include "screens/cats/cat_facts.h"
#include "screens/cats/cats_info_panel_ui.h"

#include <algorithm>
#include <stdexcept>

void ItemInfoPanelUI::OnCreate() { Instance = this; }

void ItemInfoPanelUI::Open(ItemType type, int level) {
    _type = type;
    _level = level;
    // This is the inherited Open without arguments. The kind and the level are stored beforehand
    // because UpdateCardInfo reads both.
    Open();
    UpdateCardInfo();
}

Template ItemInfoPanelUI::GetHeroTemplate(ItemType type) { return CatsInfoPanelUI::GetHeroTemplate(type); }

void ItemInfoPanelUI::UpdateCardInfo() {
    const auto cat = std::ranges::find(_catsInfo, _type, &ItemInfo::Type);
    if (cat == _catsInfo.end()) throw std::out_of_range("the item info has no entry for this kind");
    for (std::size_t column = 0; column < Columns; ++column) UpdateColumn(column, *cat);
}

void ItemInfoPanelUI::UpdateColumn(std::size_t column, const ItemInfo& cat) {
    // Columns count from 0 and merge levels from 1, so column 0 shows level 1 and column 3 shows
    // level 4.
    const int level = static_cast<int>(column) + 1;
    _currenttlyHave[column]->SetActive(level == _level);
    _currenttlyHave[column]->Parent()->SetActive(level == _level);
    // The texts are handed over by position, so their order has to match the order in which
    // ShowLines fills them.
    CatFacts::ShowLines(CatFacts::ForMergeLevel(GetHeroTemplate(_type).Inert(), level),
                        {&*_damageText[column], &*_speedText[column], &*_rangeText[column],
                         &*_cointText[column], &*_shieldText[column], &*_healthText[column]});

    // All go first, since kinds may share an image.
    for (const ItemInfo& other : _catsInfo) other.Visual[column]->Object().SetActive(false);
    cat.Visual[column]->Object().SetActive(true);
    cat.Visual[column]->sprite = cat.VisualSprites[column];
    _nameTU[column]->SetText(cat.Name);
    _levelText[column]->SetText(CatFacts::LevelText(level));
}

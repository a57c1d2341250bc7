/*
 * Shows one cat's level, card count and upgrade alert, and opens the shared info panel for that
 * cat on a click. A card refreshes on its first frame and after an upgrade of whichever cat.
 */
#include "screens/cats/cat_card_ui.h"

#include "core/data/cats_data.h"
#include "core/events_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "screens/cats/cat_facts.h"
#include "screens/cats/cats_info_panel_ui.h"

void CatCardUI::OnCreate() {
    Object().Get<Button>().Clicked.Add(this, [this] { OpenMyInfo(_type); });
    EventsManager::OnCatUpgrade.Add(this, &CatCardUI::UpdateInfo);
}

void CatCardUI::OnFirstFrame() { UpdateInfo(); }

void CatCardUI::UpdateInfo() {
    _alertIcon->SetActive(CatsData::CanIUpgradeItem(_type));
    CatFacts::ShowCards(_type, *_levelText, *_cardAmountTextU, *_fillbar);
}

void CatCardUI::OpenMyInfo(ItemType type) { CatsInfoPanelUI::Instance->Open(type); }

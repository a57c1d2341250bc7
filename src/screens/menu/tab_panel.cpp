/*
 * Subscribes each panel to the tab events and the start of a battle, so that switching tabs needs
 * no code that knows which panel is open.
 */
#include "screens/menu/tab_panel.h"

#include "core/events_manager.h"

void TabPanel::FollowTabs(const Event<>& ownTab) {
    for (Event<>* event : {&EventsManager::OnMainMenuSelected, &EventsManager::OnCatsPanelSelected,
                           &EventsManager::OnShopPanelSelected, &EventsManager::OnTalentTreePanelSelected,
                           &EventsManager::OnCollectionPanelSelected, &EventsManager::OnGameStart})
        event->Add(this, event == &ownTab ? &TabPanel::Open : &TabPanel::Close);
}

void CollectionPanelUI::OnCreate() { FollowTabs(EventsManager::OnCollectionPanelSelected); }

void ShopPanelUI::OnCreate() { FollowTabs(EventsManager::OnShopPanelSelected); }

void TalentTreePanelUI::OnCreate() { FollowTabs(EventsManager::OnTalentTreePanelSelected); }

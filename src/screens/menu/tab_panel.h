#pragma once

#include "platform/base/event.h"
#include "screens/ui_panel.h"

/// A screen of the bottom bar: it opens on its own tab, and closes on any other and when a battle starts.
class TabPanel : public UIPanel {
protected:
    void FollowTabs(const Event<>& ownTab);
};

class CollectionPanelUI : public TabPanel {
protected:
    void OnCreate() override;
};

class ShopPanelUI : public TabPanel {
protected:
    void OnCreate() override;
};

/// Only the frame. The tree's behaviours live outside its root, since they must run while it is hidden.
class TalentTreePanelUI : public TabPanel {
protected:
    void OnCreate() override;
};

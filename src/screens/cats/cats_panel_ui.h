#pragma once

#include "screens/menu/tab_panel.h"

#include <vector>

/// The cats tab: the roster of cards, and the prices of their upgrades.
class CatsPanelUI : public TabPanel {
public:
    /// The cards and the gold that leaving a card level takes, level 1 first. The last entries repeat.
    std::vector<int> _catsUpgradeCardAmount;
    std::vector<int> _catsUpgradeCardCost;
    /// The cards of the two cats who join later.
    Ref<SceneObject> _zeus;
    Ref<SceneObject> _sniper;

protected:
    void OnCreate() override;
};

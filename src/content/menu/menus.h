#pragma once

#include "content/menu/tab_bar.h"

#include <span>

struct Stage;

struct MenuParts {
    TabBarParts tabs;
    /// Each of the two carries its button.
    Image& axeCard;
    Image& upgradeButton;
    /// The room for the talent tree, between the title and the tab bar. It is always active, so that the
    /// tree's bonuses apply, but is drawn and touched only while the talents tab is open.
    SceneObject& talentTreeArea;
};

/// The five tab screens, their bar, and the two pages about a cat. `sceneries` are the battlefields of the
/// five chapters.
MenuParts BuildMenus(Stage& stage, std::span<const Ref<SceneObject>> sceneries);

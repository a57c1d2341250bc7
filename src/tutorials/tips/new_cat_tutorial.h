#pragma once

#include "screens/ui_panel.h"

/// Announces the cat that joins at the first attempt of level 2, and of level 3.
class NewCatTutorial : public UIPanel {
public:
    Ref<SceneObject> _zeus;
    Ref<SceneObject> _sniper;

    /// Stays closed in any other battle.
    void Open() override;

protected:
    void OnCreate() override;
};

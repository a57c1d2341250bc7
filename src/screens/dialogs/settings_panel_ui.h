#pragma once

#include "screens/dialogs/pausing_panel.h"

class SettingsPanelUI : public PausingPanel {
public:
    /// Shown once there is a battle to leave.
    Ref<SceneObject> _homeBTN;

    void Open() override;
    void Close() override;

protected:
    void OnCreate() override;
};

/// The button that opens the settings. It is on every screen.
class SettingsIconUI : public UIPanel {};

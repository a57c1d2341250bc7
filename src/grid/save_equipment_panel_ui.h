#pragma once

#include "screens/ui_panel.h"

/// The dialog that unlocks the save slot for the rest of the battle.
class SaveEquipmentPanelUI : public UIPanel {
public:
    /// In silver.
    static constexpr int Price = 100;

    Ref<SceneObject> _saveEquipmentLockedGO;
    Ref<SceneObject> _saveEquipmentUnlockedGO;
    /// Covers the purchase while the player cannot afford it.
    Ref<SceneObject> _fader;
    Ref<SceneObject> _faderRewarded;
    /// The free option, which the tip about the slot offers once.
    Ref<SceneObject> _free;

    void Open() override;
    /// Refuses while the free option shows.
    void Close() override;

    void Free();
    void BuySaveEquipment();
    void OpenWithRewarded();
    void UnlockSaveEquipment();

private:
    void UnlockAndClose();
};

#pragma once

#include "platform/base/ref.h"
#include "screens/ui_panel.h"

class SceneObject;

/// The tab bar of the menu screens, and the only raiser of the five tab events.
class BottomPanel : public UIPanel {
public:
    static inline Ref<BottomPanel> instance;

    /// May be left unset.
    Ref<SceneObject> _shopSelectBG;
    Ref<SceneObject> _catsSelectedBG;
    Ref<SceneObject> _battleSelectedBG;
    Ref<SceneObject> _talentTreeSelectBG;
    Ref<SceneObject> _collectionSelectBG;
    Ref<SceneObject> _catsAlertIcon;
    Ref<SceneObject> _collectionAlertIcon;
    Ref<SceneObject> _lockCollectionIcon;
    Ref<SceneObject> _lockTalentTreeIcon;
    Ref<SceneObject> _collectionIcon;
    Ref<SceneObject> _talentTreeIcon;
    Ref<SceneObject> bottomBar;
    /// Where the bar stands with a banner under it, and without.
    Ref<SceneObject> bottomBarUp;
    Ref<SceneObject> bottomBarDown;

    bool IsCatsPanel = false;
    bool IsCollectionPanel = false;

    void OpenMainMenuPanel();
    void OpenCatsPanel();
    void OpenShopPanel();
    void OpenTalentPanel();
    void OpenCollectionPanel();

    // These only switch a tab's highlight off; its screen closes on the next tab's event.
    void CloseMainMenu();
    void CloseCatPanel();
    void CloseShopPanel();
    void CloseTalentPanel();
    void CloseCollectionPanel();

    void CheckCatsAlertIcon();
    void CheckCollectionAlertIcon();
    void UpdateCollectionState();
    void UpdateTalentTreeState();

    void UpdateBanner();
    void BannerUp();
    void BannerDown();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ClearHighlights();
    void SlideTo(const SceneObject& marker);

    bool _collectionDisabled = false;
    bool _talentTreeDisabled = false;
};

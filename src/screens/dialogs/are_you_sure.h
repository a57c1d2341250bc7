#pragma once

#include "platform/render/sprite.h"
#include "screens/dialogs/pausing_panel.h"

class Image;

/// Offers the speed boost.
class AreYouSure2X : public PausingPanel {
public:
    static inline Ref<AreYouSure2X> Instance;

protected:
    void OnCreate() override { Instance = this; }
};

/// Offers ultimates that fire by themselves. The offer is not live: watching grants nothing.
class AreYouSureAutoUltimate : public PausingPanel {
public:
    static inline Ref<AreYouSureAutoUltimate> Instance;

    /// The button that opens this dialog.
    Ref<SceneObject> _autoUltimate;

    void OnRewardedStatusChange(bool status);
    void WatchVideo() {}

protected:
    void OnCreate() override;

private:
    /// A cat with an ultimate has been made in this battle.
    bool canShow = false;
};

/// Asks before a battle is abandoned.
class AreYouSureHome : public UIPanel {
public:
    /// The backgrounds for leaving between waves and during one.
    Sprite tutorialExit;
    Sprite normalExit;
    Ref<Image> BG;
    Ref<SceneObject> gridPanel;

    void Open() override;
};

#pragma once

#include "tutorials/menu/unlock_tutorial.h"

class Button;

/// Unlocks the shop and the cats screen, and leads the player through one upgrade.
class UpgradeCatsStage : public UnlockTutorial {
public:
    /// The tab, the cat's card and the upgrade button, lit one after the other.
    Ref<Image> _catsBottomBG;
    Ref<Image> _upgradeCats;
    Ref<Image> _upgradeBTN;
    Ref<Button> _catBTN;
    /// The first swallows every press. Each of the others lets through those on its step's target.
    Ref<SceneObject> _blocker;
    Ref<SceneObject> _blocker1;
    Ref<SceneObject> _blocker2;
    Ref<SceneObject> _blocker3;
    Ref<SceneObject> _shopFadePanel;
    Ref<SceneObject> _shopBoomPanel;
    Ref<SceneObject> _upgradeFadePanel;
    Ref<SceneObject> _upgradeBoomPanel;
    /// Keeps the tab lit once the spotlight has reached it.
    Ref<SceneObject> _catUpgradeFocuser;

    void ShowShopOpening();
    void ShowUpgradeOpening();
    void ChangeStage();

protected:
    bool BeginIfDue() override;
    void OnFrame() override;

private:
    enum Step { Tab, CatCard, Upgrade, Goodbye };

    void PointAtTab();
    void PointAtCard();
    void PointAtUpgrade();
    void EndPointing();

    int _stage = Tab;
};

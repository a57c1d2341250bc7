#pragma once

#include "tutorials/menu/unlock_tutorial.h"

class Button;

/// Unlocks the talent tree and leads the player to buy its first talent.
class TalentTreeTutorial : public UnlockTutorial {
public:
    Ref<Image> _talentTreeBottomBG;
    /// The first lets through only the presses on the tab, the second those on the first talent.
    Ref<SceneObject> _blocker;
    Ref<SceneObject> _blocker2;
    /// Swallows every press.
    Ref<SceneObject> _blocker4;
    Ref<SceneObject> _fadePanel;
    Ref<SceneObject> _boomPanel;
    /// Keeps the tab lit once the spotlight has reached it.
    Ref<SceneObject> focuser;

    void ShowTalentTreeOpening();
    void GetTalentTreeInfo(Image& firstTalent, Image& popUp, Button& btn);
    void ChangeStage();

protected:
    bool BeginIfDue() override;
    void OnFrame() override;

private:
    enum Step { Tab, Talent, Purchase, Goodbye };

    void PointAtTalent();
    void PointAtPurchase();
    void EndPointing();

    Ref<Image> _firstTalentImage;
    Ref<Image> _popUp;
    Ref<Button> _talentUnlockBtn;
    int _stage = Tab;
};

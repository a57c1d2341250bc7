#pragma once

#include "tutorials/first_battle/guided_stage.h"

class Animator;
class Button;

/// Sees the rest of the second offer onto the grid, then points at the paid reroll.
class RerollWithCostStage : public GuidedStage {
public:
    Ref<SceneObject> _text;
    Ref<SceneObject> _rerollBtn;
    /// Shown when the guidance ends.
    Ref<SceneObject> _rerollRewardedBtn;
    Ref<SceneObject> _battleBtn;
    /// Pressing it too early gives the guide the trigger "Hint".
    Ref<Button> _battleBTN;
    Ref<Animator> _animatorCompleteGuideFirst;
    /// The cell that the hand suggests for the cats still on the table.
    Vec2i endPoint{0};

    void ShowTutorial();
    void CompleteTutorial();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void GuidePlacing();
    void OnBattlePressed();
};

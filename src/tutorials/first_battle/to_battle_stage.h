#pragma once

#include "tutorials/first_battle/guided_stage.h"

/// Points at the battle button until the first wave starts, then puts the grid screen back in order.
class ToBattleStage : public GuidedStage {
public:
    Ref<SceneObject> _text;
    Ref<SceneObject> _toBattleBtn;
    /// Those of the objects hidden at the start that come back with the first wave.
    std::vector<Ref<SceneObject>> _offs;
    Ref<SceneObject> _scrollView;
    Ref<SceneObject> _gridPivot;

    void ShowTutorial();
    void CompleteTutorial(int level);

protected:
    void Listen() override;
    void OnFrame() override;
};

#pragma once

#include "tutorials/first_battle/guided_stage.h"

/// Points at the free reroll once the first three cats are placed.
class RerollStage : public GuidedStage {
public:
    Ref<SceneObject> _text;
    /// The caption of the step before.
    Ref<SceneObject> _textBefore;
    Ref<SceneObject> _rerollBtn;

    void ShowTutorial();
    void CompleteTutorial();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

#pragma once

#include "tutorials/first_battle/guided_stage.h"

class Item;

/// Lights the Lucky cat for a moment, while a caption says what it is good for.
class LuckyCatStage : public GuidedStage {
public:
    Ref<SceneObject> _text;

    void CompleteTutorial();

protected:
    void OnFrame() override;

private:
    void Introduce();

    Ref<Item> _luckyItem;
    float _timer = 0;
};

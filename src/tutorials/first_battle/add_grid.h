#pragma once

#include "tutorials/first_battle/guided_stage.h"

class Item;

/// Shows how to join the second offer's grid piece to the board.
class AddGrid : public GuidedStage {
public:
    Ref<SceneObject> _text;
    /// The cell that the hand suggests.
    Vec2i endPoint{0};
    /// Ends the expanded view.
    Ref<SceneObject> _completeBtn;
    /// Hidden when the stage ends.
    Ref<SceneObject> _rerollBtn;
    Ref<SceneObject> _rerollRewardedBtn;
    Ref<SceneObject> _battleBtn;

    bool IsGridMaximized = false;

    void ShowTutorial();
    Sequence Waiter();
    void CompleteTutorial();

protected:
    void Listen() override;
    void OnFrame() override;

private:
    void OnItemLifted();
    void OnGridMinimized();

    Ref<Item> _gridItem;
};

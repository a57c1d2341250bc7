#pragma once

#include "tutorials/first_battle/guided_stage.h"

#include <array>

/// Starts the guided battle, and has the player place the three cats of its first offer.
class ItemToGridStage : public GuidedStage {
public:
    Ref<SceneObject> _text;
    /// Hidden until a later stage shows them.
    std::vector<Ref<SceneObject>> _offs;
    Ref<SceneObject> _scrollView;
    Ref<SceneObject> _gridPivot;
    /// The cell that the hand suggests for each cat.
    std::array<Vec2i, 3> endPoints{};

    void SetInfos(SceneObject& item1, SceneObject& grid);
    void ShowTutorial();
    Sequence Waiter();
    void CompleteTutorial();

protected:
    void Listen() override;
    void OnFirstFrame() override { Start(Play()); }

private:
    Sequence Play();
    void OnItemLifted();

    Ref<SceneObject> _centerGrid;
};

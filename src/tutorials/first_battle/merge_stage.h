#pragma once

#include "tutorials/first_battle/guided_stage.h"

/// Shows how to merge the two Daggers, then the two Shurikens, then how to place what is left.
class MergeStage : public GuidedStage {
public:
    /// The words that go with the picture; the stage itself leaves them alone.
    Ref<SceneObject> _text;
    Ref<SceneObject> _mergeTutorilImage;
    /// The cell that the hand suggests for what is left.
    Vec2i endPoint{0};

    /// Drags the first item's root onto the second's.
    void ShowTutorial(SceneObject& item1, SceneObject& item2);
    /// Drags the table's first item to the grid.
    void ShowTutorial2();
    /// Moves on to whatever is still to be done.
    void CompleteTutorial();

protected:
    void Listen() override;

private:
    using PairSearch = bool (*)(SceneObject*& first, SceneObject*& second);

    void Open();
    /// False when the search finds none.
    bool ShowPair(PairSearch search);
    Sequence RepeatPair();
    Sequence RepeatPlacing();
    Sequence AwaitEmptyTable();

    SequenceHandle _completion;
};

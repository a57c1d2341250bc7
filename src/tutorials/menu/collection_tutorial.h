#pragma once

#include "tutorials/menu/unlock_tutorial.h"

/// Unlocks the collection and has the player open it.
class CollectionTutorial : public UnlockTutorial {
public:
    Ref<Image> _collectionBottomBG;
    /// Lets through only the presses on the tab.
    Ref<SceneObject> _blocker;
    /// Swallows every press.
    Ref<SceneObject> _blocker2;
    Ref<SceneObject> _fadePanel;
    Ref<SceneObject> _boomPanel;
    /// Keeps the tab lit once the spotlight has reached it.
    Ref<SceneObject> focuser;

    void ShowCollectionOpening();
    void CompleteTutorial();

protected:
    bool BeginIfDue() override;
    void OnFrame() override;
};

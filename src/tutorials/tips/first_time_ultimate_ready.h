#pragma once

#include "screens/dialogs/pausing_panel.h"
#include "tutorials/kit/hint.h"

/// Stops the battle when an ultimate is ready for the first time ever, and points at its icon.
class FirstTimeUltimateReady : public PausingPanel {
public:
    void ShowTutorial();
    void Close() override;

protected:
    void OnCreate() override;

private:
    void PointAt(SceneObject& icon);

    Hint _hint{*this};
    Ref<SceneObject> _handPosition;
    bool _complete = false;
};

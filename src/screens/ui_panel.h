#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

/// A screen, dialog or counter that shows or hides one root object. It sits outside that root, so that
/// its own hooks run while it is closed.
class UIPanel : public Behaviour {
public:
    Ref<SceneObject> _mainPanel;

    virtual void Open() { _mainPanel->SetActive(true); }
    virtual void Close() { _mainPanel->SetActive(false); }

    bool IsOpen() const { return _mainPanel->IsActive(); }
};

#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/template.h"

/// Marks every press on the screen.
class ClickEffect : public Behaviour {
public:
    Ref<SceneObject> _canvas;
    /// Its clones remove themselves.
    Template _clickTemplate;

protected:
    void OnFrame() override;
};

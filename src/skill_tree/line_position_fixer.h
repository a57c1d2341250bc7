#pragma once

#include "platform/scene/scene_object.h"

namespace SkillTree::UI {

/// Puts the container of the tree's lines on the canvas's origin.
class LinePositionFixer : public Behaviour {
public:
    Ref<SceneObject> Canvas;
    Ref<SceneObject> LinesParent;

protected:
    void OnFirstFrame() override { LinesParent->SetPosition(Canvas->Position()); }
};

}  // namespace SkillTree::UI

#pragma once

#include "platform/base/geometry.h"
#include "platform/scene/behaviour.h"
#include "utils/component_cacher.h"

namespace SkillTree::UI {

/// Stretches a backdrop behind the rows whose gates are open, and scrolls it with them.
class BgFill : public Behaviour {
public:
    Ref<SceneObject> Fill;
    /// The fill follows its vertical position.
    Ref<SceneObject> Target;
    /// How far the fill reaches below the rows.
    float OffsetY = 0;

    void Init();
    void WaitAndInit();

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

private:
    Sequence SubscribeAfterTheGates();
    float GetHeight();
    void PrepareFill(bool animate);
    void UpdatePosition();

    Utils::ComponentCacher<Ref<SceneObject>> _parentRect;
    Vec2 _prevPoint{0};
};

}  // namespace SkillTree::UI

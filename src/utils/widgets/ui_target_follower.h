#pragma once

#include "utils/widgets/ui_target_positioner.h"

namespace Misc {

/// Keeps its UI object over a world object: it slides after it, or jumps when it is far behind.
class UITargetFollower : public Behaviour {
public:
    Ref<SceneObject> Target;
    /// In world units.
    Vec3 Offset{0};
    /// Always jumps.
    bool InstantMode = false;

    /// Only the first call counts, so the positioner must exist by then.
    void Init();
    /// Jumps onto the target now.
    void Positionate();

protected:
    void OnFirstFrame() override { Init(); }
    void OnFrame() override;

private:
    Vec3 Goal() const;

    Ref<_Scripts::Utils::UITargetPositioner> _targetPositioner;
    bool _inited = false;
};

}  // namespace Misc

#pragma once

#include "platform/scene/behaviour.h"
#include "utils/mouse_events.h"

#include <vector>

namespace SkillTree::UI {

class NodePopup;

/// Opens and closes the nodes' popups, one at a time.
class NodePopupManager : public Behaviour {
public:
    static inline Ref<NodePopupManager> Instance;

    /// A press on one of these closes the open popup.
    std::vector<Ref<SceneObject>> Panel;

    void Show(NodePopup& popup);
    /// Does nothing while hiding is disabled, as it is during the tutorial.
    void Hide(NodePopup& popup);
    void EnableHiding() { _disabledHiding = false; }
    void DisableHiding() { _disabledHiding = true; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<NodePopup> _currentPopup;
    Utils::MouseEvents _mouseEvents;
    bool _disabledHiding = false;
};

}  // namespace SkillTree::UI

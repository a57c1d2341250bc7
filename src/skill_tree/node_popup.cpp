/*
 * Decides what a click on a node does to its bubble, and leaves the movement to
 * `NodePopupManager`.
 */
#include "skill_tree/node_popup.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "skill_tree/node_popup_manager.h"
#include "skill_tree/tree_node.h"

#include <utility>

namespace SkillTree::UI {

void NodePopup::ShowOrHide() {
    if (!Node->CanClick) return;
    if (!_isShown) {
        _isShown = true;
        OnShow.Raise();
        // During the tutorial a second click leaves the bubble open.
        Show();
    } else if (!Node->IsTutorialActive()) {
        Hide();
    }
}

void NodePopup::Show() { NodePopupManager::Instance->Show(*this); }

void NodePopup::Hide() {
    _isShown = false;
    NodePopupManager::Instance->Hide(*this);
}

void NodePopup::Init() {
    // Later calls must not reset a body that may be open or moving.
    if (std::exchange(_inited, true)) return;
    Target->SetActive(true);
    Target->SetScale(0);
    Target->SetLocalPosition(From->LocalPosition());
    CanvasGroup->alpha = 0;
    CanvasGroup->catchesPointer = false;
}

}  // namespace SkillTree::UI

#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

class Button;
class CanvasGroup;
class Image;

namespace SkillTree {
class TreeNode;
}

namespace SkillTree::UI {

/// The bubble with a node's description and its buy button.
class NodePopup : public Behaviour {
public:
    /// The body, which grows from the place of `From` to that of `To`.
    Ref<SceneObject> Target;
    Ref<SceneObject> From;
    Ref<SceneObject> To;
    Ref<::CanvasGroup> CanvasGroup;
    Ref<Button> BuyButton;
    Ref<Image> Popup;
    Ref<TreeNode> Node;

    /// Raised when a click is about to open it.
    Event<> OnShow;

    /// What a click on the node does.
    void ShowOrHide();
    void Show();
    void Hide();
    /// The first time, makes the body ready to grow.
    void Init();
    void ChangeState(bool isShown) { _isShown = isShown; }

    Ref<SceneObject> TargetPublic() const { return Target; }
    Ref<SceneObject> FromPublic() const { return From; }
    Ref<SceneObject> ToPublic() const { return To; }
    Ref<::CanvasGroup> CanvasGroupPublic() const { return CanvasGroup; }
    Ref<Button> BuyButtonPublic() const { return BuyButton; }
    Ref<Image> PopupPublic() const { return Popup; }

private:
    bool _isShown = false;
    bool _inited = false;
};

}  // namespace SkillTree::UI

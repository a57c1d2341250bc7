#pragma once

#include "platform/base/event.h"
#include "utils/ui_rect_base.h"

#include <memory>
#include <vector>

class Image;

namespace SkillTree {

class StatApplication;
class TreeBranch;
class TreeNodeInfoHolder;
namespace AutoFill {
struct FillData;
}
namespace TreeNodeLock {
class NodeLock;
}
namespace UI {
class NodePopup;
}
namespace UnlockConditions {
class NodeUnlockCondition;
}

/// One talent that can be bought, once and for good. Its conditions, its bonus and its info holder are
/// behaviours on the same object.
class TreeNode : public Utils::UIRectBase {
public:
    std::shared_ptr<const TreeNodeLock::NodeLock> Lock;
    /// The state of a node that the save knows nothing of.
    bool IsUnlockedByDefault = false;
    Ref<UI::NodePopup> Popup;
    /// For the `ChangeColor` look.
    std::vector<Ref<Image>> ToChangeColor;
    /// For the `ShowLock` look.
    Ref<SceneObject> LockObject;
    /// For effects: follows `OnUnlock`.
    Event<> OnNodeUnlocked;

    Event<> OnUnlock;
    bool IsUnlocked = false;
    /// Its place in its row, from 1.
    int Number = 0;
    Ref<TreeBranch> Branch;
    /// What must be bought first.
    Ref<TreeNode> NodeBefore;
    bool CanClick = true;

    /// Buys it, if it is not bought yet and may be.
    void Unlock();
    bool IsAvailableByPrevNodes() const;
    bool AreConditionsMet() const;
    bool CanUnlock() const { return IsAvailableByPrevNodes() && AreConditionsMet(); }

    void InitConditions();
    void LoadState();
    /// Saves the whole tree.
    void SaveState();
    /// Brings the look, and the bonus of a bought node, into line with the state.
    void ApplyLock();
    void CoinUpdated();
    void ApplyFill(const AutoFill::FillData& talent);

    TreeNodeInfoHolder& GetInfoHolder();
    Ref<UI::NodePopup> NodePopup() const { return Popup; }
    bool IsChangeColorLock() const;
    bool IsObjectLock() const;

    void EnableClick();
    /// Holds it for the tutorial, which leaves only the bottom row clickable.
    void DisableClick();
    bool IsTutorialActive() const { return _isTutorialActive; }

protected:
    void OnFirstFrame() override;

private:
    std::vector<Ref<UnlockConditions::NodeUnlockCondition>> _unlockConditions;
    Ref<StatApplication> _statApplication;
    Ref<TreeNodeInfoHolder> _infoHolder;
    bool _isTutorialActive = false;
};

}  // namespace SkillTree

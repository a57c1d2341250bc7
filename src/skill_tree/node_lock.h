#pragma once

#include "platform/base/color.h"

namespace SkillTree {
class TreeNode;
}

namespace SkillTree::TreeNodeLock {

/// A way of telling a bought node from one that is not, shared by many nodes.
class NodeLock {
public:
    virtual ~NodeLock() = default;

    /// Whether the lines that leave the node change with it.
    virtual bool NeedToChangeLineColor() const { return false; }
    virtual void Lock(TreeNode& node) const = 0;
    virtual void Unlock(TreeNode& node) const = 0;
};

/// Tints the node's `ToChangeColor`.
class ChangeColor : public NodeLock {
public:
    Color Unlocked;
    Color Locked;

    ChangeColor(Color unlocked, Color locked) : Unlocked(unlocked), Locked(locked) {}

    Color UnlockedPublic() const { return Unlocked; }
    Color LockedPublic() const { return Locked; }
    bool NeedToChangeLineColor() const override { return true; }
    void Lock(TreeNode& node) const override;
    void Unlock(TreeNode& node) const override;
};

/// Swaps the node's icon.
class ImageLock : public NodeLock {
public:
    bool NeedToChangeLineColor() const override { return true; }
    void Lock(TreeNode& node) const override;
    void Unlock(TreeNode& node) const override;
};

/// Shows the node's `LockObject` until it is bought.
class ShowLock : public NodeLock {
public:
    bool NeedToChangeLineColor() const override { return true; }
    void Lock(TreeNode& node) const override;
    void Unlock(TreeNode& node) const override;
};

}  // namespace SkillTree::TreeNodeLock

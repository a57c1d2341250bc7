#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"

class Line;

namespace SkillTree {

class TreeNode;

namespace UI {

struct LineImages {
    Sprite Locked;
    Sprite Unlocked;

    const Sprite& LockedPublic() const { return Locked; }
    const Sprite& UnlockedPublic() const { return Unlocked; }
    const Sprite& Get(bool targetIsUnlocked) const { return targetIsUnlocked ? Unlocked : Locked; }
};

}  // namespace UI

/// Draws the `Line` on its object between two nodes, and lights it once the first of them is bought.
class NodeConnector : public Behaviour {
public:
    UI::LineImages Images;

    void Init();
    void Connect(TreeNode& from, TreeNode& to);
    void UpdateLineColor();

protected:
    void OnFirstFrame() override { Init(); }

private:
    Ref<Line> _lineRenderer;
    Ref<TreeNode> _from;
};

}  // namespace SkillTree

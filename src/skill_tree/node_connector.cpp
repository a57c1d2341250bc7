/*
 * Ties a line to two nodes and picks its sprite by the state of the first.
 */
#include "skill_tree/node_connector.h"

#include "platform/render/line.h"
#include "platform/scene/scene_object.h"
#include "skill_tree/node_lock.h"
#include "skill_tree/tree_node.h"

namespace SkillTree {

void NodeConnector::Init() {
    // `Connect` may come before the first frame, so both call this and the first call does the
    // lookup.
    if (!_lineRenderer) _lineRenderer = Object().Get<Line>();
}

void NodeConnector::Connect(TreeNode& from, TreeNode& to) {
    _from = from;
    Init();
    _lineRenderer->through = {from.Rect(), to.Rect()};
    UpdateLineColor();
}

void NodeConnector::UpdateLineColor() {
    if (_from->Lock->NeedToChangeLineColor()) _lineRenderer->sprite = Images.Get(_from->IsUnlocked);
}

}  // namespace SkillTree

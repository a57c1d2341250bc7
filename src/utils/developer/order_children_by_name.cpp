/*
 * Reorders the children by moving them one at a time to the last place.
 */
#include "utils/developer/order_children_by_name.h"

#include "platform/input/input.h"
#include "utils/transform_helper.h"

#include <algorithm>

namespace Utils {

void OrderChildrenByName::OnFrame() {
    if (!Input::WasKeyPressed("O")) return;
    std::vector<SceneObject*> children = TransformHelper::GetChildren(*Order);
    // A stable sort keeps children of equal name in their present order.
    std::ranges::stable_sort(children, {}, &SceneObject::name);
    // Sorted as a, b, c, the children b, a, c pass through b, c, a and c, a, b to a, b, c.
    for (SceneObject* child : children) child->SetSiblingIndex(Order->ChildCount() - 1);
}

}  // namespace Utils

#pragma once

#include "platform/scene/behaviour.h"

namespace Utils {

/// Sorts the children of `Order` by name when the O key is pressed.
class OrderChildrenByName : public Behaviour {
public:
    Ref<SceneObject> Order;

protected:
    void OnFrame() override;
};

}  // namespace Utils

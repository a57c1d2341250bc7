#pragma once

#include "platform/scene/scene_object.h"

namespace Utils {

/// Marks an object that is only there for the designers: it goes as soon as the game runs.
class DestroyOnSpot : public Behaviour {
protected:
    void OnFirstFrame() override { Object().Destroy(); }
};

}  // namespace Utils

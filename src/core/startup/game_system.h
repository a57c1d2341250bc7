#pragma once

#include "platform/scene/behaviour.h"

/// Starts the services, one a frame, and then loads the battle scene.
class GameSystem : public Behaviour {
protected:
    void OnFirstFrame() override;
};

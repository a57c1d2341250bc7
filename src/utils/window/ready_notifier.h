#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

#include <vector>

namespace Utils::Window {

/// Holds actions back until its creation hook has run.
class ReadyNotifier : public Behaviour {
public:
    void WhenReady(Action action);

protected:
    void OnCreate() override;
    /// Ahead of the actions that were held back.
    virtual void OnReady() {}

private:
    std::vector<Action> ReadyActions;
    bool _ready = false;
};

}  // namespace Utils::Window

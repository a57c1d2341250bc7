#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

/// Passes on the first sight of one of an enemy's child objects.
class VisibilityRelay : public Behaviour {
public:
    Event<> VisibleEvent;

protected:
    void OnVisible() override { VisibleEvent.Raise(); }
};

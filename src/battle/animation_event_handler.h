#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

/// Sits on a unit's animated model and passes on the moment at which its attack clip strikes.
class AnimationEventHandler : public Behaviour {
public:
    Event<> OnAttack;

    void FireOnAttack() const { OnAttack.Raise(); }
};

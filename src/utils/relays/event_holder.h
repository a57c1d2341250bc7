#pragma once

#include "platform/base/event.h"

namespace Utils {

/// A channel: behaviours that are given the same one raise and hear it without knowing each other.
class EventHolder {
public:
    ::Event<> Event;

    void Invoke() const { Event.Raise(); }
};

}  // namespace Utils

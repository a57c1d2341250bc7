#pragma once

#include "platform/base/event.h"

#include <map>
#include <string>

/// Lets a behaviour have its own operations called by name after a delay. Keep it as a member:
/// pending calls end with it.
class NamedCalls : public Tracked {
public:
    void Define(std::string name, Action action);
    /// Calls it after `seconds` of engine time. An unknown name throws at once.
    void Schedule(const std::string& name, float seconds) const;

private:
    std::map<std::string, Action> _actions;
};

/*
 * Stores actions by name and schedules them as delayed calls whose target is this object.
 */
#include "platform/timing/named_calls.h"

#include "platform/timing/tween.h"

#include <stdexcept>

void NamedCalls::Define(std::string name, Action action) { _actions[std::move(name)] = std::move(action); }

void NamedCalls::Schedule(const std::string& name, float seconds) const {
    const auto found = _actions.find(name);
    if (found == _actions.end()) throw std::invalid_argument("no call is named " + name);
    // `After` chooses real time, so the switch has to follow it.
    Tween::After(*this, seconds, found->second).OnEngineTime();
}

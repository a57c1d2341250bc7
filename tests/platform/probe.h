#pragma once

#include "platform/scene/scenes.h"
#include "platform/timing/sequence.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using Trace = std::vector<std::string>;

/// Writes "name.hook" into a trace for each hook, and runs whatever the test hangs on it.
class Probe : public Behaviour {
public:
    std::map<std::string, std::function<void()>> on;

    explicit Probe(Trace& trace) : _trace(trace) {}

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& hook) {
        _trace.push_back(Object().name + '.' + hook);
        if (on.contains(hook)) on[hook]();
    }

    Trace& _trace;
};

/// An owner for listeners, tweens and sequences.
inline Behaviour& NewOwner() { return Scenes::NewObject("Owner").Add<Behaviour>(); }

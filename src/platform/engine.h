#pragma once

#include "platform/backends.h"
#include "platform/base/geometry.h"

#include <memory>

struct DrawList;
struct InputEvent;

/// The frame loop and all the state behind the platform's free functions. One exists at a time. Its end
/// destroys every object and then writes the preferences.
class Engine {
public:
    Engine(const Backends& backends, Vec2 screenSize);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Takes effect in the next frame.
    void Feed(const InputEvent& event);
    void Resize(Vec2 screenSize);

    /// Everything of a frame but the drawing. Throws only when a scene cannot be built.
    void Frame(float realSeconds);
    /// Valid until the next call.
    const DrawList& Draw();

private:
    struct Machinery;

    std::unique_ptr<Machinery> _machinery;
};

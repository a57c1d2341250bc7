#pragma once

#include "platform/base/geometry.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Engine;
struct Device;
struct DrawList;

/// The desktop window: feeds an engine its input, paces its frames and shows them.
class GameWindow {
public:
    struct Options {
        std::string title;
        /// The name of a drawing that has an atlas page to itself.
        std::string icon{};
        /// Width over height of the window as it opens, as tall as the display comfortably allows.
        float aspect = 1;
        /// Opens at exactly this size and keeps it, for pictures and measurements.
        std::optional<Vec2i> fixedSize{};
        /// Draws with no display at all. Needs a fixed size, as such a framebuffer cannot grow.
        bool offscreen = false;
    };

    /// Throws one plain sentence when there is no display, no OpenGL, no room for a fixed size or an asset
    /// is missing.
    explicit GameWindow(const Options& options);
    ~GameWindow();

    /// In pixels.
    Vec2 Size() const;

    /// Runs until the window is closed or the process is asked to end.
    void Run(Engine& engine);

    void Show(const DrawList& list);
    void SavePng(const DrawList& list, const std::filesystem::path& file);

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
};

Device ThisComputer();

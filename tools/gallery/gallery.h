#pragma once

#include "support/test_game.h"

/// What a tour takes its pictures with.
class Photographer {
public:
    Photographer(std::filesystem::path folder, Vec2 screen) : _folder(std::move(folder)), _screen(screen) {}

    /// Options for a game in the window shape being photographed.
    GameOptions Options(PreferenceValues saved = VeteranSave()) const {
        return {.saved = std::move(saved), .screen = _screen};
    }

    void Take(TestEngine& game, const std::string& name) const { game.Screenshot(_folder / (name + ".png")); }

private:
    std::filesystem::path _folder;
    Vec2 _screen;
};

/// A walk through some screens of the real game. Defining one at namespace scope adds it to the gallery:
///
///     const Tour menu{"menu", [](const Photographer& photo) {
///         TestGame game{photo.Options()};
///         photo.Take(game, "menu");
///     }};
struct Tour {
    using Walk = void (*)(const Photographer& photo);

    Tour(std::string name, Walk walk);
};

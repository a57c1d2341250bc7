#pragma once

#include "platform/desktop/sdl.h"
#include "platform/input/input_state.h"

#include <optional>

/// What an SDL event means to the engine, if anything. `pixels` is the size of what is drawn, which on
/// a dense screen is not the window's.
std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window& window, Vec2 pixels);

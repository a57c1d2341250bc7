#pragma once

#include <SDL.h>

/// OpenGL works in the background, so a frame is not over until it says so.
inline void FinishDrawing() { reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))(); }

#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

/// Owns what an SDL call made, given the call that frees it.
template <class T, void (*Free)(T*)>
using SdlHandle = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

/// Passes on a pointer that SDL returned, or throws `problem` with SDL's reason.
template <class T> T* OrThrow(T* made, const std::string& problem) {
    if (made == nullptr) throw std::runtime_error(problem + ": " + SDL_GetError());
    return made;
}

#pragma once

#include "platform/desktop/sdl.h"
#include "platform/render/draw_list.h"

#include <filesystem>
#include <vector>

/// Draws a `DrawList` with OpenGL. Atlas pages are loaded when first needed and let go when long unused.
class Renderer {
public:
    /// Throws when there is no OpenGL.
    explicit Renderer(SDL_Window& window);

    Vec2 OutputSize() const;
    void Draw(const DrawList& list);
    void Present();
    /// Writes what was drawn last, before it is presented: `size` pixels from the top left.
    void SavePng(const std::filesystem::path& file, Vec2i size) const;

private:
    struct Page {
        SdlTexture texture;
        int idleFrames = 0;
    };

    SDL_Texture* Use(int page);
    void BeginSheet();
    void LaySheet();

    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    std::vector<Page> _pages;
    SdlTexture _sheet;
};

/// The pixels of an atlas page.
SdlSurface LoadPage(int page);

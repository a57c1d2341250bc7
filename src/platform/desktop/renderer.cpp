/*
 * Replays a draw list on an SDL renderer, call by call in list order. Textures come from raw page
 * files on first use and are released after a spell without use. Runs of sheet calls go to a
 * transparent texture of their own, which is then laid over the window as one picture. Draw leaves
 * the frame unpresented, so Present or SavePng must come after it.
 */
#include "platform/desktop/renderer.h"

#include "platform/render/atlas.h"

#include <SDL_image.h>

#include <fstream>
#include <utility>

namespace {

using Mode = DrawList::Mode;

constexpr int BytesPerPixel = 4;
constexpr int IdleFramesBeforeRelease = 120;

SDL_BlendMode BlendOf(Mode mode) {
    if (mode == Mode::Opaque) return SDL_BLENDMODE_NONE;
    const auto source = mode == Mode::EraseFromSheet ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    // Colours are taken as already multiplied by their alpha, so the source is added whole.
    // Erasing adds nothing and only scales down what is there: a source alpha of 0.25 leaves 75%
    // of the sheet's colour and alpha.
    return SDL_ComposeCustomBlendMode(source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      source, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool IsOnSheet(Mode mode) { return mode == Mode::OntoSheet || mode == Mode::EraseFromSheet; }

void ReadRows(std::ifstream& file, const Atlas::Page& page, void* pixels, int rows) {
    // A file that ends early fails the read too, so a cut-off page throws.
    if (!file.read(static_cast<char*>(pixels), std::streamsize{page.size.x} * rows * BytesPerPixel))
        throw std::runtime_error("cannot read " + page.file.string());
}

/// In strips, so that a page is never in memory twice.
SdlTexture Upload(SDL_Renderer& renderer, const Atlas::Page& page) {
    constexpr int StripRows = 128;
    SdlTexture texture{OrThrow(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 page.size.x, page.size.y),
                               "cannot make a texture")};
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    std::ifstream file{page.file, std::ios::binary};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(page.size.x) * StripRows);
    // A page 300 rows high goes up in strips of 128, 128 and 44 rows. The file is read straight
    // on, so the strips must run from top to bottom.
    for (int top = 0; top < page.size.y; top += StripRows) {
        const SDL_Rect strip{0, top, page.size.x, std::min(StripRows, page.size.y - top)};
        ReadRows(file, page, pixels.data(), strip.h);
        SDL_UpdateTexture(texture.get(), &strip, pixels.data(), page.size.x * BytesPerPixel);
    }
    return texture;
}

SdlSurface NewSurface(Vec2i size, std::uint32_t format) {
    return SdlSurface{
        OrThrow(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, format), "cannot make a picture")};
}

}  // namespace

SdlSurface LoadPage(int page) {
    const Atlas::Page& source = Atlas::Get().pages.at(page);
    SdlSurface surface = NewSurface(source.size, SDL_PIXELFORMAT_RGBA32);
    std::ifstream file{source.file, std::ios::binary};
    // Rows of 32-bit pixels have no padding in the surface, so one read fills them all.
    ReadRows(file, source, surface->pixels, source.size.y);
    return surface;
}

Renderer::Renderer(SDL_Window& window) : _pages(Atlas::Get().pages.size()) {
    // Textures load late, so a missing page is looked for now rather than found in mid-game.
    for (const Atlas::Page& page : Atlas::Get().pages)
        if (!std::filesystem::exists(page.file))
            throw std::runtime_error("missing asset " + page.file.string());
    // SDL's software renderer neither filters nor blends well enough.
    _renderer.reset(
        OrThrow(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
                "OpenGL is not available"));
}

Vec2 Renderer::OutputSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

SDL_Texture* Renderer::Use(int page) {
    auto& [texture, idleFrames] = _pages.at(page);
    if (!texture) texture = Upload(*_renderer, Atlas::Get().pages[page]);
    idleFrames = 0;
    return texture.get();
}

void Renderer::Draw(const DrawList& list) {
    const auto byte = [](float channel) { return static_cast<Uint8>(channel * 255); };
    SDL_SetRenderDrawColor(_renderer.get(), byte(list.background.r), byte(list.background.g),
                           byte(list.background.b), 255);
    SDL_RenderClear(_renderer.get());

    bool onSheet = false;
    for (const DrawList::Call& call : list.calls) {
        // The exchange stores the new state and compares the old. For Blend, OntoSheet,
        // EraseFromSheet, Blend the sheet begins before the second call and is laid before the
        // fourth.
        if (std::exchange(onSheet, IsOnSheet(call.mode)) != IsOnSheet(call.mode))
            onSheet ? BeginSheet() : LaySheet();
        SDL_Texture* texture = Use(call.page);
        SDL_SetTextureBlendMode(texture, BlendOf(call.mode));
        // Indices count from the call's own first vertex, as the pointers handed to SDL start
        // there.
        const DrawList::Vertex& first = list.vertices[call.firstVertex];
        constexpr int Stride = sizeof(first);
        SDL_RenderGeometryRaw(_renderer.get(), texture, &first.position.x, Stride,
                              reinterpret_cast<const SDL_Color*>(first.color.data()), Stride,
                              &first.texture.x, Stride, static_cast<int>(call.vertexCount),
                              &list.indices[call.firstIndex], static_cast<int>(call.indexCount), sizeof(int));
    }
    // A list that ends on the sheet would otherwise never show it.
    if (onSheet) LaySheet();

    // Use sets the count to zero and this raises it, so a page goes at the end of the 120th Draw
    // in a row without it.
    for (Page& page : _pages)
        if (page.texture && ++page.idleFrames > IdleFramesBeforeRelease) page.texture.reset();
}

void Renderer::BeginSheet() {
    const Vec2i wanted = OutputSize();
    Vec2i size{0};
    if (_sheet) SDL_QueryTexture(_sheet.get(), nullptr, nullptr, &size.x, &size.y);
    // The sheet is kept between frames and made anew only when the output size changes.
    if (size != wanted)
        _sheet.reset(OrThrow(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_TARGET, wanted.x, wanted.y),
                             "cannot make a render target"));
    SDL_SetRenderTarget(_renderer.get(), _sheet.get());
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 0);
    SDL_RenderClear(_renderer.get());
}

void Renderer::LaySheet() {
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    // The sheet's colours already carry their alpha; SDL's ordinary blending would multiply them
    // by it again and darken soft edges.
    SDL_SetTextureBlendMode(_sheet.get(), BlendOf(Mode::Blend));
    SDL_RenderCopy(_renderer.get(), _sheet.get(), nullptr, nullptr);
}

void Renderer::Present() { SDL_RenderPresent(_renderer.get()); }

void Renderer::SavePng(const std::filesystem::path& file, Vec2i size) const {
    const SdlSurface picture = NewSurface(size, SDL_PIXELFORMAT_RGB24);
    const SDL_Rect area{0, 0, size.x, size.y};
    // The pitch is passed because rows may be padded: 5 pixels take 15 bytes in a row of 16. If
    // reading fails, no file is written.
    if (SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_RGB24, picture->pixels,
                             picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

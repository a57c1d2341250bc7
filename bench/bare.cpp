// The yardstick: the game's window with a background and 600 blended quads, and nothing else.

#include "finish_drawing.h"
#include "readings.h"

#include <random>
#include <string_view>
#include <vector>

namespace {

constexpr int Quads = 600;
constexpr int QuadSize = 96;
constexpr int Frames = 240;

SDL_Texture* PlainTexture(SDL_Renderer* renderer, int width, int height, Uint32 pixel, SDL_BlendMode blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // A static texture starts with undefined contents, so the whole of it is filled here. The cast
    // comes before the multiplication so that the product is worked out in `size_t`, not `int`.
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, pixel);
    // The pitch is the length of a row in bytes, four for each `Uint32` pixel: 96 pixels make 384.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

std::vector<SDL_Vertex> ScatteredQuads() {
    // The generator keeps its default seed, so each run scatters the quads in the same places and
    // runs can be compared.
    std::minstd_rand random;
    // The range stops a quad's width short of the edge, at 540 - 96 = 444, so that no quad is
    // clipped and each costs its full area.
    std::uniform_real_distribution<float> left{0, WindowWidth - QuadSize};
    std::uniform_real_distribution<float> top{0, WindowHeight - QuadSize};
    std::vector<SDL_Vertex> vertices;
    for (int quad = 0; quad < Quads; ++quad) {
        const SDL_FPoint origin{left(random), top(random)};
        // Two triangles a quad, without shared vertices: 600 quads make 3600 vertices. A corner of
        // 0 or 1 is scaled for the position and serves unscaled as the texture coordinate.
        for (const SDL_FPoint corner : {SDL_FPoint{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
            vertices.push_back({{origin.x + corner.x * QuadSize, origin.y + corner.y * QuadSize},
                                {255, 255, 255, 255},
                                corner});
    }
    return vertices;
}

}  // namespace

int main(int argc, char** argv) {
    const bool inWindow = IsInWindow(argc, argv);
    // SDL picks its video driver inside `SDL_Init`, so the hint has to come first. The override
    // priority lets it win over an environment variable.
    if (!inWindow) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    // With no display SDL would quietly draw offscreen after all.
    if (inWindow && std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen") {
        SDL_Log("no display for the window");
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, WindowWidth, WindowHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        SDL_Log("%s", SDL_GetError());
        return 1;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // A window manager may give less room than was asked for, and a smaller output would mean
    // fewer pixels to fill and a frame time that compares with nothing.
    if (width != WindowWidth || height != WindowHeight) {
        SDL_Log("the display has no room for a window of %d x %d pixels", WindowWidth, WindowHeight);
        return 1;
    }
    SDL_Texture* background =
        PlainTexture(renderer, WindowWidth, WindowHeight, 0xFF5ED08F, SDL_BLENDMODE_NONE);
    SDL_Texture* sprite = PlainTexture(renderer, QuadSize, QuadSize, 0x805AB0FF, SDL_BLENDMODE_BLEND);
    const std::vector<SDL_Vertex> vertices = ScatteredQuads();

    const auto draw = [&] {
        // As a game would, so that a window on a display has its events taken too.
        SDL_PumpEvents();
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        SDL_RenderGeometry(renderer, sprite, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderPresent(renderer);
        FinishDrawing();
    };
    // One frame is drawn ahead of the loop. Its end marks the launch, and its one-time costs stay
    // out of the average over the 240 frames that follow.
    draw();
    const double firstFrame = Milliseconds();
    for (int frame = 0; frame < Frames; ++frame) draw();

    Report("drawn_at", firstFrame);
    Report("frame_ms", (Milliseconds() - firstFrame) / Frames);
    Report("peak_mb", Megabytes("VmHWM:"));
    SDL_Quit();
    return 0;
}

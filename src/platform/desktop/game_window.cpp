/*
 * Opens an SDL window with its renderer and drives an engine from it. Construction brings up the
 * video subsystem, the window and the renderer in that order, and a failure at one step undoes the
 * earlier ones. Run then repeats one cycle: pending events become engine input, the engine
 * advances by the time since the last frame, its draw list is shown, and the thread sleeps until
 * the next frame is due.
 */
#include "platform/desktop/game_window.h"

#include "platform/desktop/renderer.h"
#include "platform/desktop/window_events.h"
#include "platform/engine.h"
#include "platform/render/atlas.h"
#include "platform/storage/preferences.h"
#include "platform/timing/clock.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>
#include <utility>

namespace {

class Video {
public:
    explicit Video(bool offscreen) {
        // Override priority wins over a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Fingers come as their own events, and the click that raises the window counts too.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Otherwise SDL asks X11 compositors to step aside for this window.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string{"no display: "} + SDL_GetError());

        // With no display SDL falls back on a driver that shows nothing, without a word.
        const std::string driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // A driver without a display is accepted only when the hint names it, as in the offscreen
        // case above.
        if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
            // The destructor does not run when a constructor throws, so the subsystem is shut down
            // here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display: start the game from a desktop");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// For an aspect of 0.5 on a usable 1920 x 1080, the height is first 993.6, the width rounds down
// to 496 and the height becomes 992.
Vec2i OpeningSize(float aspect) {
    constexpr float ShareOfDisplay = 0.92F;
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height =
        std::min(static_cast<float>(usable.h), static_cast<float>(usable.w) / aspect) * ShareOfDisplay;
    // Rounded down in width first, so that the window is never wider than asked.
    const float width = std::floor(height * aspect);
    return {width, std::ceil(width / aspect)};
}

SDL_Window* Open(const GameWindow::Options& options) {
    if (options.offscreen && !options.fixedSize) throw std::logic_error("an offscreen window needs a size");
    const Vec2i size = options.fixedSize ? *options.fixedSize : OpeningSize(options.aspect);
    const Uint32 resizable = options.fixedSize ? 0 : SDL_WINDOW_RESIZABLE;
    SDL_Window* window =
        OrThrow(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y, SDL_WINDOW_OPENGL | resizable | SDL_WINDOW_ALLOW_HIGHDPI),
                "OpenGL is not available");
    if (!options.fixedSize) SDL_SetWindowMinimumSize(window, size.x / 2, size.y / 3);
    return window;
}

}  // namespace

struct GameWindow::Handles {
    explicit Handles(const Options& options)
        : video(options.offscreen), window(Open(options)), renderer(*window) {
        // A window manager that shrinks the window, or a display that scales it, would change what is drawn.
        if (options.fixedSize && Vec2i{renderer.OutputSize()} != *options.fixedSize)
            throw std::runtime_error(fmt::format("the display has no room for a window of {} x {} pixels",
                                                 options.fixedSize->x, options.fixedSize->y));
    }

    // The order matters: members are built from the top and destroyed from the bottom, so the
    // renderer goes before its window and the window before SDL's video.
    Video video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer;
};

GameWindow::GameWindow(const Options& options) : _handles(std::make_unique<Handles>(options)) {
    if (options.icon.empty()) return;
    // SDL copies the picture, so the loaded page can be freed at the end of the statement.
    SDL_SetWindowIcon(_handles->window.get(),
                      LoadPage(Sprite::Named(options.icon).Data()->regions.front().page).get());
}

GameWindow::~GameWindow() = default;

Vec2 GameWindow::Size() const { return _handles->renderer.OutputSize(); }

void GameWindow::Show(const DrawList& list) {
    _handles->renderer.Draw(list);
    _handles->renderer.Present();
}

// Does not present, because the pixels are read back from the frame just drawn.
void GameWindow::SavePng(const DrawList& list, const std::filesystem::path& file) {
    _handles->renderer.Draw(list);
    _handles->renderer.SavePng(file, Size());
}

void GameWindow::Run(Engine& engine) {
    using Time = std::chrono::steady_clock;
    using Duration = std::chrono::duration<float>;
    SDL_Window& window = *_handles->window;
    Time::time_point lastFrame = Time::now();
    Time::time_point nextFrame = lastFrame;

    for (;;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // SDL turns SIGTERM and SIGINT into this event too.
            if (event.type == SDL_QUIT) return;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Preferences::Flush();
            if (const auto input = Translate(event, window, Size())) engine.Feed(*input);
        }
        if ((SDL_GetWindowFlags(&window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
            // Out of sight the game stands still, as it would on a phone.
            Preferences::Flush();
            // Given no event to fill, SDL leaves the one that woke it in the queue for the poll
            // above. After 250 ms the loop looks again even without one.
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }

        const Time::time_point now = Time::now();
        engine.Resize(Size());
        engine.Frame(Duration{now - std::exchange(lastFrame, now)}.count());
        Show(engine.Draw());

        // A target below 1 counts as 1, which avoids a division by zero.
        const Duration period{1.0F / static_cast<float>(std::max(Clock::TargetFrameRate(), 1))};
        // A late frame moves the schedule to now instead of leaving a debt: at 60 frames a second,
        // a frame that took 40 ms is followed without a sleep, but later ones do not hurry to
        // catch up.
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<Time::duration>(period), Time::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

Device ThisComputer() { return {.kind = Device::Kind::Desktop, .memoryMegabytes = SDL_GetSystemRAM()}; }

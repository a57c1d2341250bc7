/*
 * Turns one SDL event into at most one engine event, and gives nothing for the rest. Mouse and
 * finger positions both become fractions of the window first, so they share one conversion to
 * drawn pixels.
 */
#include "platform/desktop/window_events.h"

std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window& window, Vec2 pixels) {
    using enum InputEvent::Kind;
    // SDL counts y downwards, so the fraction is flipped: with 800 by 600 pixels, {0.25, 0.25}
    // becomes {200, 450}.
    const auto toPixels = [&](Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y} * pixels; };
    const auto mouse = [&](InputEvent::Kind kind, int x, int y) {
        Vec2i size;
        SDL_GetWindowSize(&window, &size.x, &size.y);
        return InputEvent{kind, toPixels(Vec2{x, y} / Vec2{size})};
    };
    const auto finger = [&](InputEvent::Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // Masking to 24 bits and adding one keeps the number positive and off 0, which is the
        // mouse's.
        return InputEvent{kind, toPixels({touch.x, touch.y}),
                          1 + static_cast<int>(touch.fingerId & 0xFFFFFF)};
    };
    const auto key = [&](InputEvent::Kind kind) {
        return InputEvent{.kind = kind, .key = SDL_GetKeyName(event.key.keysym.sym)};
    };

    switch (event.type) {
        case SDL_MOUSEMOTION: return mouse(PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return mouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp, event.button.x,
                         event.button.y);
        case SDL_MOUSEWHEEL: return InputEvent{.kind = Wheel, .notches = event.wheel.preciseY};
        case SDL_FINGERDOWN: return finger(PointerDown);
        case SDL_FINGERMOTION: return finger(PointerMove);
        case SDL_FINGERUP: return finger(PointerUp);
        // SDL repeats this while a key is held. The input state drops the repeats.
        case SDL_KEYDOWN: return key(KeyDown);
        case SDL_KEYUP: return key(KeyUp);
        // The cancel carries the default finger 0, so it ends the mouse's touch.
        case SDL_WINDOWEVENT:
            // The release may now go to another window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{PointerCancel};
            break;
        default: break;
    }
    return std::nullopt;
}

#pragma once

#include "platform/base/geometry.h"

#include <string_view>
#include <vector>

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};
};

/// This frame's input. "The pointer" is the mouse's left button or the first finger, and a held mouse
/// is touch 0 as well. Positions are screen pixels, y upwards.
namespace Input {

Vec2 PointerPosition();
bool WasPointerPressed();
bool IsPointerHeld();
/// Also true when the touch was cancelled.
bool WasPointerReleased();

/// A touch is still listed in the frame in which it ends.
const std::vector<Touch>& Touches();
/// While off, further fingers are ignored.
void SetMultiTouch(bool on);

/// Keys go by the names on them: "A", "1", "F1", "Space".
bool WasKeyPressed(std::string_view key);

}  // namespace Input

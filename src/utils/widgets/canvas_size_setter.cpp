/*
 * Copies the canvas width to the rectangle whenever it has moved at least 10 units from the width
 * last applied, leaving the height alone.
 */
#include "utils/widgets/canvas_size_setter.h"

#include "platform/scene/scene_object.h"
#include "platform/timing/sequence.h"

namespace Utils {

void CanvasSizeSetter::Adapt(bool forceSet) {
    constexpr float SmallestChange = 10;
    const float width = Canvas->Size().x;
    if (!forceSet && std::abs(_size - width) < SmallestChange) return;
    // Remembers the applied width, so slow drift adds up: after 1000, 1006 is skipped but 1012 is
    // applied.
    _size = width;
    Rect->SetSize({width, Rect->Size().y});
}

void CanvasSizeSetter::OnFirstFrame() { Start(AdaptOnceLaidOut()); }

Sequence CanvasSizeSetter::AdaptOnceLaidOut() {
    co_await NextFrame{};
    Adapt(true);
}

}  // namespace Utils

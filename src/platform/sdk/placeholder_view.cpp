/*
 * Fills the progress bar evenly over the view's seconds of real time, stopping at full.
 */
#include "platform/sdk/placeholder_view.h"

#include "platform/timing/clock.h"
#include "platform/ui/image.h"

#include <algorithm>

void PlaceholderView::OnFrame() {
    if (progress) progress->fill = std::min(1.0F, progress->fill + Clock::RealFrameTime() / seconds);
}

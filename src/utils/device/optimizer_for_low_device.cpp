/*
 * Asks for the full frame rate, then compares the device's memory with the tiers and lowers the
 * quality if one fits.
 */
#include "utils/device/optimizer_for_low_device.h"

#include "platform/backends.h"
#include "platform/render/screen.h"
#include "platform/timing/clock.h"
#include "utils/device/target_frame_rate.h"

#include <algorithm>

namespace Utils {

void OptimizerForLowDevice::OnFirstFrame() {
    Clock::SetTargetFrameRate(TargetFrameRate::Full);
    const auto ram = static_cast<float>(CurrentBackends().device.memoryMegabytes);
    // By default, 2048 MB exceeds the first tier's 1228.8 but fits the second's 2457.6, so
    // textures are quartered.
    const auto tier =
        std::ranges::find_if(Settings, [ram](const auto& setting) { return setting.GetRam() >= ram; });
    if (tier == Settings.end()) return;
    Screen::SetTextureLimit(static_cast<int>(tier->TextureScaling));
    if (tier->TextureScaling == TextureScalingTypes::Eighth)
        Clock::SetTargetFrameRate(TargetFrameRate::Reduced);
}

}  // namespace Utils

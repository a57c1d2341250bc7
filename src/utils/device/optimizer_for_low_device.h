#pragma once

#include "platform/scene/behaviour.h"

#include <vector>

namespace Utils {

/// Each value is the number of times the textures are halved.
enum class TextureScalingTypes { Full = 0, Half = 1, Quarter = 2, Eighth = 3 };

/// A tier of devices: those with at most this much memory.
struct MemorySetting {
    float LowerGb = 0;
    TextureScalingTypes TextureScaling = TextureScalingTypes::Full;

    /// In megabytes.
    float GetRam() const { return LowerGb * 1024; }
};

/// On a device with little memory, lowers the texture resolution; on the weakest, the frame rate too.
class OptimizerForLowDevice : public Behaviour {
public:
    /// The first tier that the device fits wins, not the tightest.
    std::vector<MemorySetting> Settings{{1.2F, TextureScalingTypes::Eighth},
                                        {2.4F, TextureScalingTypes::Quarter},
                                        {3.0F, TextureScalingTypes::Half}};

protected:
    void OnFirstFrame() override;
};

}  // namespace Utils

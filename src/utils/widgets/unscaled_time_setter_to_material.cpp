/*
 * Writes the real clock to a shader value of the listed images on each frame of play.
 */
#include "utils/widgets/unscaled_time_setter_to_material.h"

#include "platform/scene/scenes.h"
#include "platform/timing/clock.h"
#include "platform/ui/image.h"

namespace Utils {

void UnscaledTimeSetterToMaterial::OnFirstFrame() {
    // The hooks run in the editor too, where the value is set to 0 once and then left alone.
    if (!Scenes::IsPlaying()) SetTime(0);
}

void UnscaledTimeSetterToMaterial::OnFrame() {
    if (Scenes::IsPlaying()) SetTime(static_cast<float>(Clock::RealNow()));
}

void UnscaledTimeSetterToMaterial::SetTime(float seconds) const {
    for (const Ref<Image>& image : Targets)
        if (image->material) image->material->SetFloat("_UnscaledTime", seconds);
}

}  // namespace Utils

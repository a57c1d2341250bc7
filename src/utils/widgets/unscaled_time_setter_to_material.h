#pragma once

#include "platform/scene/behaviour.h"

#include <vector>

class Image;

namespace Utils {

/// Feeds real time to the images' materials, so that they go on moving while the engine is paused.
class UnscaledTimeSetterToMaterial : public Behaviour {
public:
    std::vector<Ref<Image>> Targets;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    bool RunsInEditor() const override { return true; }

private:
    void SetTime(float seconds) const;
};

}  // namespace Utils

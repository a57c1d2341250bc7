#pragma once

#include "platform/render/material.h"
#include "platform/scene/behaviour.h"

#include <memory>

/// Sweeps a shimmer over the images that wear its material, every few seconds.
class BlicksControllerUI : public Behaviour {
public:
    std::shared_ptr<Material> _blickMaterial;

    Sequence BlickAnimation();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float _timer = 0;
    float _timeToPlay = 0;
};

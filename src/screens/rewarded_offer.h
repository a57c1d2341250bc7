#pragma once

#include "services/sdk_manager.h"

#include <string>

/// Shows a rewarded advertisement and calls `reward` on `panel` once it is earned, if the panel still
/// exists: the advertisements outlive the scene.
template <class Panel>
void ShowRewardedFor(Panel& panel, const std::string& placement, void (Panel::*reward)()) {
    SDKManager::sdkManager->ShowRewarded(placement, [target = Ref<Panel>{panel}, reward] {
        if (target) std::invoke(reward, *target);
    });
}

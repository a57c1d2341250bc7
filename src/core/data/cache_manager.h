#pragma once

#include "platform/scene/behaviour.h"

#include <string>

/// Wipes progress that was stored under another data version.
class CacheManager : public Behaviour {
public:
    std::string currentVersion = "1.1";

protected:
    void OnFirstFrame() override;
};

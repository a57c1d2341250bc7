#pragma once

#include "platform/scene/behaviour.h"

#include <string>

namespace FacebookGA {

/// Starts the social service and tells it that the game was opened.
class FacebookInit : public Behaviour {
public:
    static inline Ref<FacebookInit> Instance;

    void Init();
    static void InitCallback();

    static void LevelProgression(const std::string& level, const std::string& progressionStatus);
    static void CompletedTutorial(const std::string& tutorial);

protected:
    void OnCreate() override;
};

}  // namespace FacebookGA

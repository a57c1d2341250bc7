#pragma once

#include "platform/scene/behaviour.h"

class Text;

/// Shows the mean frame rate of each past second of engine time.
class FPSMeter : public Behaviour {
public:
    Ref<Text> fpsText;

protected:
    void OnFrame() override;

private:
    /// What has been gathered since the text last changed.
    struct Samples {
        double seconds = 0;
        float rateSum = 0;
        float count = 0;
    };

    Samples _samples;
};

#pragma once

#include "platform/base/event.h"
#include "platform/scene/behaviour.h"

class Image;

/// Sits on the root of what the local ad network shows. The look's buttons raise its events.
class PlaceholderView : public Behaviour {
public:
    /// The resources that the game registers, each with one of these on its root.
    static constexpr const char* Banner = "PlaceholderBanner";
    static constexpr const char* Interstitial = "PlaceholderInterstitial";
    static constexpr const char* Rewarded = "PlaceholderRewarded";

    /// How long a full-screen card stays up by itself, and the bar that fills meanwhile.
    float seconds = 0;
    Ref<Image> progress;

    Event<> Tapped;
    Event<> Dismissed;

protected:
    void OnFrame() override;
};

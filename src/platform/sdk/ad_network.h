#pragma once

#include "platform/base/event.h"
#include "platform/base/geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

/// What one showing earned.
struct AdPayment {
    std::int64_t value = 0;
    std::string currency;
};

/// One advertisement. Letting go of it destroys it.
class Ad : public Tracked {
public:
    Event<const AdPayment&> Paid;
    Event<> Seen;
    Event<> Clicked;
    /// Something of it has covered the whole screen, and has gone again.
    Event<> Opened;
    Event<> Closed;

    /// How the network describes its answer to the load; empty before there is one.
    virtual std::string Response() const = 0;
};

/// A strip along the bottom of the screen, on show from the moment it has loaded.
class BannerAd : public Ad {
public:
    Event<> Loaded;
    Event<const std::string&> FailedToLoad;

    virtual void Load() = 0;
};

/// An interstitial or a rewarded ad. It shows once, and plays to its end even if it is let go meanwhile.
class FullScreenAd : public Ad {
public:
    Event<const std::string&> FailedToOpen;

    virtual bool CanShow() const = 0;
    /// A rewarded ad runs `onReward` once it has been watched to its end.
    virtual void Show(Action onReward) = 0;
};

enum class AdFormat { Banner, Interstitial, Rewarded };

/// The back end that sells the screen. It never answers from inside the call that asks.
class AdNetwork {
public:
    /// Gets the ad, or null and the reason.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdNetwork() = default;

    /// To be called before `Initialize`.
    virtual void AnswerOnMainThread() = 0;
    virtual void Initialize(Action onDone) = 0;

    /// The unit that serves only test ads of this format.
    virtual std::string TestUnit(AdFormat format) const = 0;

    /// In pixels: the size that suits a portrait screen of this width.
    virtual Vec2 BannerSizeFor(float screenWidth) const = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unit, Vec2 size) = 0;

    /// The answer is dropped if `owner` is gone by then.
    virtual void Load(AdFormat format, const std::string& unit, const Tracked& owner,
                      LoadCallback onAnswer) = 0;
};

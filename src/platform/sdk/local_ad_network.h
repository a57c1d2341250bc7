#pragma once

#include "platform/sdk/ad_network.h"

#include <set>
#include <string>
#include <vector>

/// An ad network that needs no network: it shows the game's own placeholders (see `PlaceholderView`).
class LocalAdNetwork : public AdNetwork, public Tracked {
public:
    /// How long a load takes to answer.
    static constexpr float LoadSeconds = 0.25F;

    /// Loads of these formats fail.
    std::set<AdFormat> soldOut;
    /// The unit of every load asked for so far.
    std::vector<std::string> requests;

    /// It knows no other thread.
    void AnswerOnMainThread() override {}
    void Initialize(Action onDone) override;
    std::string TestUnit(AdFormat format) const override;
    Vec2 BannerSizeFor(float screenWidth) const override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unit, Vec2 size) override;
    void Load(AdFormat format, const std::string& unit, const Tracked& owner, LoadCallback onAnswer) override;
};

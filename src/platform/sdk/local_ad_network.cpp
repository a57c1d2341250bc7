/*
 * Stands in for an ad network by showing placeholder objects from the game's resources. A load
 * records its unit and is answered through the mailbox after LoadSeconds, with a failure if its
 * format is in soldOut. A banner puts up its strip when that answer comes, whereas a full-screen
 * load hands over a card that waits for Show. Both report a showing through CountShowing, and taps
 * on the view are passed on as the ad's own clicks.
 */
#include "platform/sdk/local_ad_network.h"

#include "platform/scene/scenes.h"
#include "platform/sdk/placeholder_view.h"
#include "platform/timing/mailbox.h"

#include <array>

namespace {

constexpr const char* Served = "local placeholder";
constexpr const char* NoneToServe = "no ad to serve";
// A screen 1080 pixels wide gets a strip 100 high, one of 540 a strip of 50.
constexpr float BannerHeightPerWidth = 100.0F / 1080;

PlaceholderView& PutOnScreen(const char* look, Ad& ad) {
    SceneObject& object = Resources::Get(look).Clone();
    object.MakePersistent();
    auto& view = object.Get<PlaceholderView>();
    view.Tapped.Add(&ad, [&ad] { ad.Clicked.Raise(); });
    return view;
}

void CountShowing(const Ad& ad) {
    ad.Seen.Raise();
    ad.Paid.Raise({0, "XXX"});  // The code for "no currency".
}

class LocalBanner : public BannerAd {
public:
    LocalBanner(LocalAdNetwork& network, std::string unit) : _network(network), _unit(std::move(unit)) {}

    // The strip exists only after a successful answer, so a banner let go before that has nothing
    // to destroy.
    ~LocalBanner() override {
        if (_strip) _strip->Destroy();
    }

    std::string Response() const override { return _strip ? Served : ""; }

    void Load() override {
        _network.requests.push_back(_unit);
        Mailbox::Post(*this, LocalAdNetwork::LoadSeconds, [this] { Answer(); });
    }

private:
    void Answer() {
        if (_network.soldOut.contains(AdFormat::Banner)) return FailedToLoad.Raise(NoneToServe);
        // A banner may be loaded again: the strip of the first success stays, and only the events
        // are repeated.
        if (!_strip) _strip = PutOnScreen(PlaceholderView::Banner, *this).Object();
        CountShowing(*this);
        Loaded.Raise();
    }

    LocalAdNetwork& _network;
    std::string _unit;
    Ref<SceneObject> _strip;
};

// Must be owned by a shared_ptr, as shared_from_this requires. The posted steps of a showing each
// hold such a pointer, which lets the card play to its end after the caller has let go.
class LocalCard : public FullScreenAd, public std::enable_shared_from_this<LocalCard> {
public:
    explicit LocalCard(AdFormat format) : _isRewarded(format == AdFormat::Rewarded) {}

    std::string Response() const override { return Served; }
    bool CanShow() const override { return !_wasShown; }

    void Show(Action onReward) override {
        if (_wasShown || Scenes::IsSuspended()) {
            // Posted rather than raised here, so that the caller does not hear of the refusal from
            // inside its own call.
            Mailbox::Post(*this, 0, [this] { FailedToOpen.Raise("shown before, or the screen is taken"); });
            return;
        }
        _wasShown = true;
        // An interstitial drops the callback, so EndAfter finds none to run.
        if (_isRewarded) _onReward = std::move(onReward);

        auto& view =
            PutOnScreen(_isRewarded ? PlaceholderView::Rewarded : PlaceholderView::Interstitial, *this);
        _card = view.Object();
        Scenes::SuspendBehind(*_card);
        Mailbox::Post(view, 0, [this, keep = shared_from_this()] {
            Opened.Raise();
            CountShowing(*this);
        });
        // The full wait earns the reward and a dismissal does not. With seconds at 5 and a
        // dismissal after 2, the card goes at about 2, Closed is raised and the reward is never
        // run.
        EndAfter(view.seconds, true);
        view.Dismissed.Add(this, [this] { EndAfter(0, false); });
    }

private:
    /// Of two ends only the first happens, because it takes the card that owns the other.
    void EndAfter(float seconds, bool wasWatched) {
        Mailbox::Post(*_card, seconds, [this, keep = shared_from_this(), wasWatched] {
            // The card goes first: the reward may well ask for the next ad.
            _card->DestroyNow();
            // Runs ahead of Closed, so whoever handles Closed finds the reward already given.
            if (wasWatched && _onReward) _onReward();
            Closed.Raise();
        });
    }

    bool _isRewarded;
    bool _wasShown = false;
    Action _onReward;
    Ref<SceneObject> _card;
};

}  // namespace

void LocalAdNetwork::Initialize(Action onDone) { Mailbox::Post(*this, 0, std::move(onDone)); }

std::string LocalAdNetwork::TestUnit(AdFormat format) const {
    // In the order of AdFormat, whose value is the index. A format added there without an entry
    // here makes at() throw.
    constexpr std::array Units{"test/banner", "test/interstitial", "test/rewarded"};
    return Units.at(static_cast<std::size_t>(format));
}

Vec2 LocalAdNetwork::BannerSizeFor(float screenWidth) const {
    return {screenWidth, screenWidth * BannerHeightPerWidth};
}

// The strip follows the window by itself, so it has no use for the size.
std::unique_ptr<BannerAd> LocalAdNetwork::CreateBanner(const std::string& unit, Vec2 /*size*/) {
    return std::make_unique<LocalBanner>(*this, unit);
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unit, const Tracked& owner,
                          LoadCallback onAnswer) {
    requests.push_back(unit);
    Mailbox::Post(owner, LoadSeconds, [this, format, onAnswer = std::move(onAnswer)] {
        // Looked up when the answer is due, so a change to soldOut during the wait still decides
        // the outcome.
        if (soldOut.contains(format))
            onAnswer(nullptr, NoneToServe);
        else
            onAnswer(std::make_shared<LocalCard>(format), "");
    });
}

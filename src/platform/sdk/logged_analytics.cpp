/*
 * Turns analytics calls into lines of text, which Record writes to the log and keeps in events.
 * The send methods only format their arguments, and a watched banner's payments take the same path
 * from an event handler. Timers leave no line: starting one stores the uptime under its name, and
 * stopping it returns the difference.
 */
#include "platform/sdk/logged_analytics.h"

#include "platform/base/log.h"
#include "platform/sdk/ad_network.h"
#include "platform/timing/clock.h"

#include <fmt/format.h>

#include <array>

namespace {

// These three tables are indexed by enum value, so they must keep the order of the enumerators.
constexpr std::array StatusNames{"start", "complete", "fail"};
constexpr std::array MomentNames{"show", "clicked", "failed-show"};
constexpr std::array KindNames{"banner", "rewarded-video"};

template <class Names, class Enum> const char* NameIn(const Names& names, Enum value) {
    return names.at(static_cast<std::size_t>(value));
}

}  // namespace

void LoggedAnalytics::Initialize() { Record("initialize"); }

void LoggedAnalytics::SendDesignEvent(const std::string& name) { Record("design " + name); }

void LoggedAnalytics::SendProgressionEvent(ProgressStatus status, const std::vector<std::string>& parts) {
    Record(fmt::format("progression {} {}", NameIn(StatusNames, status), fmt::join(parts, ":")));
}

void LoggedAnalytics::SendAdEvent(const AdReport& report) {
    Record(fmt::format("ad {} {} {} '{}'{}", NameIn(MomentNames, report.moment),
                       NameIn(KindNames, report.kind), report.network, report.placement,
                       report.seconds ? fmt::format(" after {:.1f} s", *report.seconds) : ""));
}

void LoggedAnalytics::StartTimer(const std::string& name) { _timers[name] = Clock::Uptime(); }

double LoggedAnalytics::StopTimer(const std::string& name) {
    // Extracting removes the entry, so a second stop without a new start gives 0. Starting a
    // running timer again overwrites its start time.
    const auto timer = _timers.extract(name);
    return timer.empty() ? 0 : Clock::Uptime() - timer.mapped();
}

void LoggedAnalytics::WatchImpressions(const std::string& unit, BannerAd& banner) {
    banner.Paid.Add(this, [this, unit](const AdPayment& payment) {
        Record(fmt::format("impression {} {} {}", unit, payment.value, payment.currency));
    });
}

void LoggedAnalytics::Record(std::string event) {
    // Logged first, because the next step moves the text away.
    Log::Info("Analytics: {}", event);
    events.push_back(std::move(event));
}

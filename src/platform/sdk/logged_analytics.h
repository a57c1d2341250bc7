#pragma once

#include "platform/base/ref.h"
#include "platform/sdk/analytics_service.h"

#include <map>
#include <string>
#include <vector>

/// Analytics that never leave the machine: each event is one line of the debug log.
class LoggedAnalytics : public AnalyticsService, public Tracked {
public:
    /// The lines so far, such as "design Game_started" or "progression start Not_tutorial:Level_1:Attempt_1".
    std::vector<std::string> events;

    void Initialize() override;
    void SendDesignEvent(const std::string& name) override;
    void SendProgressionEvent(ProgressStatus status, const std::vector<std::string>& parts) override;
    void SendAdEvent(const AdReport& report) override;
    void StartTimer(const std::string& name) override;
    double StopTimer(const std::string& name) override;
    void WatchImpressions(const std::string& unit, BannerAd& banner) override;

private:
    void Record(std::string event);

    /// When each was started, in uptime: the other clocks stand still behind an advertisement.
    std::map<std::string, double> _timers;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

class BannerAd;

enum class ProgressStatus { Start, Complete, Fail };

struct AdReport {
    enum class Moment { Show, Clicked, FailedShow };
    enum class Kind { Banner, RewardedVideo };

    Moment moment;
    Kind kind;
    std::string network;
    std::string placement;
    std::optional<double> seconds{};
};

/// Hears what the player answered when the system asked whether they may be tracked.
class TrackingConsentListener {
public:
    virtual ~TrackingConsentListener() = default;

    virtual void OnConsentNotDetermined() = 0;
    virtual void OnConsentRestricted() = 0;
    virtual void OnConsentDenied() = 0;
    virtual void OnConsentAuthorised() = 0;
};

/// The back end that counts what players do. It reports nothing back.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;

    virtual void SendDesignEvent(const std::string& name) = 0;
    /// With up to three parts.
    virtual void SendProgressionEvent(ProgressStatus status, const std::vector<std::string>& parts) = 0;
    virtual void SendAdEvent(const AdReport& report) = 0;

    virtual void StartTimer(const std::string& name) = 0;
    /// The seconds since it was started; 0 if it never was.
    virtual double StopTimer(const std::string& name) = 0;

    /// Counts the banner's paid impressions under `unit`, for as long as the banner exists.
    virtual void WatchImpressions(const std::string& unit, BannerAd& banner) = 0;
};

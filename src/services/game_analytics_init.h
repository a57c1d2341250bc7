#pragma once

#include "platform/scene/behaviour.h"
#include "platform/sdk/analytics_service.h"

/// Starts the analytics service: at once or, on a device that asks for tracking consent, on any answer.
class GameAnalyticsInit : public Behaviour, public TrackingConsentListener {
public:
    void OnConsentNotDetermined() override { StartService(); }
    void OnConsentRestricted() override { StartService(); }
    void OnConsentDenied() override { StartService(); }
    void OnConsentAuthorised() override { StartService(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static void StartService();
};

#pragma once

#include "platform/sdk/social_service.h"

#include <string>
#include <vector>

/// A social network that is only the debug log.
class LoggedSocial : public SocialService {
public:
    bool failsToInitialize = false;
    /// The lines so far, such as "activation".
    std::vector<std::string> events;

    bool IsInitialized() const override { return _initialized; }
    void Initialize(const Tracked& owner, Action onDone) override;
    std::string UserAgent() const override { return "local"; }
    void ReportActivation() override;
    void SendAppEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

private:
    void Record(std::string event);

    bool _initialized = false;
};

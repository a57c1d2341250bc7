#pragma once

#include "platform/base/event.h"

#include <map>
#include <string>

/// The back end of the social network.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    /// Answers later, whether or not it succeeded, unless `owner` is gone by then.
    virtual void Initialize(const Tracked& owner, Action onDone) = 0;
    virtual std::string UserAgent() const = 0;

    virtual void ReportActivation() = 0;
    virtual void SendAppEvent(const std::string& name,
                              const std::map<std::string, std::string>& parameters) = 0;
};

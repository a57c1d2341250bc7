/*
 * Records each call as a line in the log and in events, and answers Initialize through the
 * mailbox.
 */
#include "platform/sdk/logged_social.h"

#include "platform/base/log.h"
#include "platform/timing/mailbox.h"

void LoggedSocial::Initialize(const Tracked& owner, Action onDone) {
    Record("initialize");
    Mailbox::Post(owner, 0, [this, onDone = std::move(onDone)] {
        // Set before onDone, so that the callback can already ask IsInitialized. The failure
        // switch is read only now, not when the call was made.
        _initialized = !failsToInitialize;
        onDone();
    });
}

void LoggedSocial::ReportActivation() { Record("activation"); }

void LoggedSocial::SendAppEvent(const std::string& name,
                                const std::map<std::string, std::string>& parameters) {
    std::string event = name;
    for (const auto& [key, value] : parameters) event += fmt::format(" {}={}", key, value);
    Record(std::move(event));
}

void LoggedSocial::Record(std::string event) {
    Log::Info("Social: {}", event);
    events.push_back(std::move(event));
}

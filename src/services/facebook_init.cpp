/*
 * Keeps one persistent object that starts the social service, and sends level and tutorial events
 * through it. Init reports the activation at once if the service is already up; otherwise
 * InitCallback does so after the start. The event senders are static and need no instance.
 */
#include "services/facebook_init.h"

#include "platform/backends.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/sdk/social_service.h"

namespace FacebookGA {
namespace {

SocialService& Social() { return *CurrentBackends().social; }

void SendContent(const std::string& event, const std::string& content) {
    Social().SendAppEvent(event, {{"fb_content_id", content}});
}

}  // namespace

void FacebookInit::OnCreate() {
    // A second object destroys itself and leaves Instance pointing to the first.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().MakePersistent();
}

void FacebookInit::Init() {
    if (Social().IsInitialized())
        Social().ReportActivation();
    else
        Social().Initialize(*this, InitCallback);
}

void FacebookInit::InitCallback() {
    // Being called back is no proof of success, so the state is asked again before the activation
    // is reported.
    if (!Social().IsInitialized()) return Log::Error("Failed to Initialize the Facebook SDK");
    Log::Info("SDK correctly initializated: {}", Social().UserAgent());
    Social().ReportActivation();
}

void FacebookInit::LevelProgression(const std::string& level, const std::string& progressionStatus) {
    // The status comes first: "Complete" and "5" are sent as Complete5.
    SendContent("fb_mobile_level_achieved", progressionStatus + level);
}

void FacebookInit::CompletedTutorial(const std::string& tutorial) {
    SendContent("fb_mobile_tutorial_completion", tutorial);
}

}  // namespace FacebookGA

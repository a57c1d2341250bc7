/*
 * Starts the analytics service on the first frame, except on an iPhone, where the start is left to
 * the consent callbacks.
 */
#include "services/game_analytics_init.h"

#include "platform/backends.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

void GameAnalyticsInit::OnCreate() { Object().MakePersistent(); }

void GameAnalyticsInit::OnFirstFrame() {
    if (CurrentBackends().device.kind != Device::Kind::IPhone) StartService();
    Log::Info("GA inited");
}

void GameAnalyticsInit::StartService() { CurrentBackends().analytics->Initialize(); }

/*
 * Opens a pausing panel with a tapping hand when the event names an icon, and closes it when the
 * ultimate is used. `PointAt` stores the icon first because `ShowTutorial` reads it, and
 * `_complete` stops later taps.
 */
#include "tutorials/tips/first_time_ultimate_ready.h"

#include "core/data/tutorial_data.h"
#include "core/events_manager.h"

void FirstTimeUltimateReady::OnCreate() {
    if (TutorialData::IsFirstTimeUltimateReadyComplete()) {
        Object().Destroy();
        return;
    }
    EventsManager::OnFirstTimeUltimateReady.Add(this, &FirstTimeUltimateReady::PointAt);
    EventsManager::OnUltimateUse.Add(this, &FirstTimeUltimateReady::Close);
}

void FirstTimeUltimateReady::PointAt(SceneObject& icon) {
    _handPosition = icon;
    Open();
    ShowTutorial();
}

void FirstTimeUltimateReady::ShowTutorial() {
    if (!_complete) _hint.Tap(*_handPosition);
}

void FirstTimeUltimateReady::Close() {
    _complete = true;
    _hint.End();
    EventsManager::OnUltimateUse.Remove(this, &FirstTimeUltimateReady::Close);
    PausingPanel::Close();
}

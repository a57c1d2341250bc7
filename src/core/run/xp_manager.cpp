/*
 * Collects experience and fires an event for each full bar and each gain.
 */
#include "core/run/xp_manager.h"

#include "core/events_manager.h"

void XpManager::Initialize() {
    Amount = 0;
    ShowFillBarFull = false;
}

void XpManager::Add(float amount) {
    Amount += amount;
    if (Amount >= 1) {
        ShowFillBarFull = true;
        // Subtracted before the event, so listeners see the remainder: 0.75 plus 0.5 leaves 0.25.
        Amount -= 1;
        EventsManager::FireOnXpFilled();
    }
    EventsManager::FireOnXpGained();
}

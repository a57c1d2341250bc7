/*
 * Queues actions until the creation hook, and runs later ones at once.
 */
#include "utils/window/ready_notifier.h"

namespace Utils::Window {

void ReadyNotifier::WhenReady(Action action) {
    if (_ready)
        action();
    else
        ReadyActions.push_back(std::move(action));
}

void ReadyNotifier::OnCreate() {
    // Set first, so an action added from `OnReady` or from a held action runs at once and does not
    // grow the list during the walk.
    _ready = true;
    OnReady();
    for (const Action& action : ReadyActions) action();
}

}  // namespace Utils::Window

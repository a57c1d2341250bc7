#include "utils/relays/contact_event.h"

#include <utility>

namespace Utils {

ContactEvent::Subscription ContactEvent::Add(const Tracked& owner, std::function<void(Collider&)> listener) {
    const std::scoped_lock lock{_mutex};
    const Subscription subscription{++_issued};
    _subscribers[subscription] = {owner.Life(), std::move(listener)};
    return subscription;
}

void ContactEvent::Remove(Subscription subscription) {
    const std::scoped_lock lock{_mutex};
    _subscribers.erase(subscription);
}

void ContactEvent::Clear() {
    const std::scoped_lock lock{_mutex};
    _subscribers.clear();
}

void ContactEvent::Raise(Collider& other) const {
    // A copy is called, without the lock, so that a listener may itself join or leave.
    std::unique_lock lock{_mutex};
    const auto subscribers = _subscribers;
    lock.unlock();
    for (const auto& [subscription, subscriber] : subscribers)
        if (subscriber.owner.IsAlive()) subscriber.listener(other);
}

}  // namespace Utils

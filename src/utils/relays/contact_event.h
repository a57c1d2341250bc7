#pragma once

#include "platform/base/ref.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>

class Collider;

namespace Utils {

/// Tells its subscribers, in the order they came, of the other collider of a contact. Unlike an `Event`
/// it may be joined and left from any thread.
class ContactEvent {
public:
    enum class Subscription : std::uint64_t {};

    /// The listener is skipped once `owner` is gone.
    Subscription Add(const Tracked& owner, std::function<void(Collider&)> listener);
    void Remove(Subscription subscription);
    void Clear();

    /// Main thread only.
    void Raise(Collider& other) const;

private:
    struct Subscriber {
        Liveness owner;
        std::function<void(Collider&)> listener;
    };

    mutable std::mutex _mutex;
    std::map<Subscription, Subscriber> _subscribers;
    std::uint64_t _issued = 0;
};

}  // namespace Utils

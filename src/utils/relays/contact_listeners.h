#pragma once

#include "platform/scene/behaviour.h"
#include "utils/relays/contact_event.h"

namespace Utils {

/// Passes its object's solid contacts on, so that code on another object can react to them.
class CollisionListener : public Behaviour {
public:
    ContactEvent CollisionEnter;
    /// Each fixed step while the contact lasts.
    ContactEvent CollisionStay;
    ContactEvent CollisionExit;

protected:
    void OnContact(const Contact& contact) override;
    void OnDestroy() override;
};

/// The same for trigger contacts.
class TriggerListener : public Behaviour {
public:
    ContactEvent TriggerEnter;
    ContactEvent TriggerStay;
    ContactEvent TriggerExit;

protected:
    void OnContact(const Contact& contact) override;
    void OnDestroy() override;
};

}  // namespace Utils

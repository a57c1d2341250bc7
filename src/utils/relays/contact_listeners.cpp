#include "utils/relays/contact_listeners.h"

#include "platform/physics/physics.h"

namespace Utils {
namespace {

void Relay(const Contact& contact, const ContactEvent& enter, const ContactEvent& stay,
           const ContactEvent& exit) {
    switch (contact.moment) {
        case Contact::Moment::Begin: return enter.Raise(contact.other);
        case Contact::Moment::Stay: return stay.Raise(contact.other);
        case Contact::Moment::End: return exit.Raise(contact.other);
    }
}

}  // namespace

void CollisionListener::OnContact(const Contact& contact) {
    if (!contact.isTrigger) Relay(contact, CollisionEnter, CollisionStay, CollisionExit);
}

void CollisionListener::OnDestroy() {
    for (ContactEvent* event : {&CollisionEnter, &CollisionStay, &CollisionExit}) event->Clear();
}

void TriggerListener::OnContact(const Contact& contact) {
    if (contact.isTrigger) Relay(contact, TriggerEnter, TriggerStay, TriggerExit);
}

void TriggerListener::OnDestroy() {
    for (ContactEvent* event : {&TriggerEnter, &TriggerStay, &TriggerExit}) event->Clear();
}

}  // namespace Utils

#pragma once

#include "platform/base/event.h"
#include "platform/base/sole.h"

/// How SDKs and web requests answer: at the start of a frame, before any hook, suspended or not.
namespace Mailbox {

/// Runs `action` in a later frame, once `seconds` of real time have passed, if `owner` still exists.
void Post(const Tracked& owner, float seconds, Action action);

}  // namespace Mailbox

class MailQueue : public Sole<MailQueue> {
public:
    void Add(Liveness owner, double dueAt, Action action);
    void Deliver();

private:
    struct Letter {
        Liveness owner;
        double dueAt;
        Action action;
    };

    std::vector<Letter> _letters;
};

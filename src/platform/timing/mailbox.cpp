/*
 * Keeps callbacks sorted by the uptime at which they fall due, and runs the due ones whose owner
 * still lives.
 */
#include "platform/timing/mailbox.h"

#include "platform/base/guard.h"
#include "platform/timing/clock.h"

#include <algorithm>

void Mailbox::Post(const Tracked& owner, float seconds, Action action) {
    MailQueue::Current().Add(owner.Life(), Clock::Uptime() + seconds, std::move(action));
}

void MailQueue::Add(Liveness owner, double dueAt, Action action) {
    // Goes behind letters due at the same time, so that those are delivered in the order posted.
    _letters.insert(std::ranges::upper_bound(_letters, dueAt, {}, &Letter::dueAt),
                    {owner, dueAt, std::move(action)});
}

void MailQueue::Deliver() {
    const auto later =
        std::ranges::upper_bound(_letters, Clock::Uptime() + FrameClock::Tolerance, {}, &Letter::dueAt);
    // Taken out of the list before the first one runs, since an action may post again and shift
    // the letters.
    const std::vector<Letter> due(std::make_move_iterator(_letters.begin()), std::make_move_iterator(later));
    _letters.erase(_letters.begin(), later);
    for (const Letter& letter : due)
        if (letter.owner.IsAlive()) Guarded("a service's callback", letter.action);
}

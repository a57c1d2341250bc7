/*
 * Drives coroutines from the frame loop. A `co_await` leaves a condition or an inner sequence in
 * the promise and suspends; `Sequence::Advance` resumes the routine once that is settled. The
 * runner owns the states and gives them their turns, while handles hold them weakly.
 */
#include "platform/timing/sequence.h"

#include "platform/base/guard.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"
#include "platform/timing/runners.h"

namespace {

// The frame test keeps a wait of zero seconds from ending in the frame it began in.
std::function<bool()> LaterFrameAt(double (*clock)(), float seconds) {
    return [clock, frame = Clock::FrameNumber(), deadline = clock() + seconds - FrameClock::Tolerance] {
        return Clock::FrameNumber() > frame && clock() >= deadline;
    };
}

}  // namespace

std::suspend_always Sequence::promise_type::await_transform(NextFrame /*wait*/) {
    return await_transform(Seconds{0});
}

std::suspend_always Sequence::promise_type::await_transform(Seconds wait) {
    _mayGoOn = LaterFrameAt(Clock::Now, wait.amount);
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(RealSeconds wait) {
    _mayGoOn = LaterFrameAt(Clock::RealNow, wait.amount);
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Sequence&& inner) {
    _inner = std::make_unique<Sequence>(std::move(inner));
    // Otherwise the condition of the wait before would be tested again once the inner sequence has
    // ended.
    _mayGoOn = nullptr;
    return {};
}

Sequence::~Sequence() {
    if (_routine) _routine.destroy();
}

bool Sequence::Advance(const bool& stopped) {
    promise_type& promise = _routine.promise();
    while (!_routine.done()) {
        // An inner failure is thrown from here, not at the outer routine's `co_await`.
        if (promise._inner && !promise._inner->Advance(stopped)) return false;
        if (stopped || (promise._mayGoOn && !promise._mayGoOn())) return false;
        promise._inner.reset();
        // If the next wait is already met, such as an `Until` that holds at once, the loop goes on
        // within the same frame.
        _routine.resume();
    }
    if (promise._failure) std::rethrow_exception(promise._failure);
    return true;
}

struct SequenceHandle::State {
    Ref<Behaviour> owner;
    Sequence sequence;
    bool stopped = false;

    bool IsOver() const { return stopped || !owner; }

    void Advance() {
        if (IsOver()) return;
        // Stays true if the sequence throws, so that a failed one is not resumed.
        bool ended = true;
        Guarded(owner->Object().name, [&] { ended = sequence.Advance(stopped); });
        stopped = stopped || ended;
    }
};

bool SequenceHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->IsOver();
}

void SequenceHandle::Stop() const {
    if (const auto state = _state.lock()) state->stopped = true;
}

SequenceHandle SequenceRunner::Start(Behaviour& owner, Sequence sequence) {
    const auto state =
        std::make_shared<SequenceHandle::State>(SequenceHandle::State{owner, std::move(sequence)});
    _running.push_back(state);
    state->Advance();
    return SequenceHandle{state};
}

void SequenceRunner::Advance() {
    // Those started meanwhile have already had their turn.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) _running[i]->Advance();
    // Removed only after the loop, which goes by index because a turn may add to the list.
    std::erase_if(_running, [](const auto& state) { return state->IsOver(); });
}

SequenceHandle Behaviour::Start(Sequence sequence) {
    return SequenceRunner::Current().Start(*this, std::move(sequence));
}

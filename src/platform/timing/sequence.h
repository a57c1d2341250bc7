#pragma once

#include "platform/base/ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

/// `co_await NextFrame{}`.
struct NextFrame {};

/// `co_await Seconds{4}` waits on engine time, and always at least until the next frame.
struct Seconds {
    float amount;
};

struct RealSeconds {
    float amount;
};

/// `co_await Until{[this] { return ...; }}` tests at once, then once a frame.
template <class Condition> struct Until {
    // g++ 12 destroys a temporary inside a co_await expression twice, which only trivial ones survive.
    static_assert(std::is_trivially_copyable_v<Condition>, "capture by reference or capture `this`");
    Condition condition;
};
template <class Condition> Until(Condition) -> Until<Condition>;

/// A routine that the frame loop resumes. Write it as a function that takes its parameters by value
/// (never as a lambda), and hand it to `Behaviour::Start`. It may `co_await` another sequence.
class [[nodiscard]] Sequence {
public:
    class promise_type;

    Sequence(Sequence&& other) noexcept : _routine(std::exchange(other._routine, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    /// Runs it for as long as it has nothing to wait for and `stopped` stays false. True once it has ended.
    bool Advance(const bool& stopped);

private:
    explicit Sequence(std::coroutine_handle<promise_type> routine) : _routine(routine) {}

    std::coroutine_handle<promise_type> _routine;
};

class Sequence::promise_type {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    Sequence get_return_object() {
        return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _failure = std::current_exception(); }

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(RealSeconds wait);
    std::suspend_always await_transform(Sequence&& inner);
    template <class Condition> std::suspend_always await_transform(Until<Condition> wait) {
        _mayGoOn = wait.condition;
        return {};
    }
    // NOLINTEND(readability-identifier-naming)

private:
    friend class Sequence;

    std::function<bool()> _mayGoOn;
    std::unique_ptr<Sequence> _inner;
    std::exception_ptr _failure;
};

/// Refers to a started sequence. Letting the handle go does not stop it.
class SequenceHandle {
public:
    struct State;

    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<State> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// Does nothing when it has ended. A sequence that stops itself still runs to its next wait.
    void Stop() const;

private:
    std::weak_ptr<State> _state;
};

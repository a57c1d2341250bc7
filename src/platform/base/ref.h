#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Tells whether one particular `Tracked` object still exists. The default one never does.
class Liveness {
public:
    bool IsAlive() const { return _generation != 0 && generations[_slot] == _generation; }
    auto operator<=>(const Liveness&) const = default;

private:
    friend class Tracked;

    /// A slot's generation moves on when its holder ends, so a reused slot fools nobody.
    static inline const std::uint32_t* generations = nullptr;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of all that a `Ref` can point at and that can own listeners, tweens and sequences.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Liveness Life() const { return _life; }

protected:
    /// Empties every `Ref` to this object ahead of the release of its memory.
    void Expire();
    /// Just before the `Ref`s empty, once. Destructors of derived classes run before it.
    virtual void OnExpire() {}

private:
    void Vacate();

    Liveness _life;
};

[[noreturn]] void ThrowEmptyRef();

/// A non-owning handle that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be incomplete where the handle is only declared, and may be an interface of a tracked class.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : _target(&target), _life(target.Life()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _life(target != nullptr ? target->Life() : Liveness{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _life(other.Life()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowEmptyRef();
        return _target;
    }

    Liveness Life() const { return _life; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    Liveness _life;
};

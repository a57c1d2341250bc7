#pragma once

#include <stdexcept>

/// Base of the engine's parts. One of each exists at a time, and the free functions that the rules
/// call reach it through `Current`.
template <class T> class Sole {
public:
    Sole(const Sole&) = delete;
    Sole& operator=(const Sole&) = delete;

    static T& Current() {
        if (current == nullptr) throw std::logic_error("no engine is running");
        return static_cast<T&>(*current);
    }

protected:
    Sole() {
        if (current != nullptr) throw std::logic_error("an engine is already running");
        current = this;
    }
    ~Sole() { current = nullptr; }

private:
    static inline Sole* current = nullptr;
};

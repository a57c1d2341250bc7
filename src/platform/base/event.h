#pragma once

#include "platform/base/ref.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using Action = std::function<void()>;

/// A multicast event. A raise calls the listeners registered when it began, in the order they were
/// added, and skips those whose owner is gone. A listener may leave out the event's arguments.
///
///     OnWaveEnd.Add(this, &GridPanelUI::Open);   // a method: can be removed again
///     OnWaveEnd.Add(this, [this] { ... });       // a closure: lasts as long as its owner
///     OnWin.Add(&TimeManager::Pause);            // a free function: has no owner
template <class... Args> class Event {
public:
    template <std::derived_from<Tracked> Owner, class Operation> void Add(Owner* owner, Operation operation) {
        if constexpr (std::is_member_function_pointer_v<Operation>)
            Append({owner->Life(), operation, Adapt(std::bind_front(operation, owner))});
        else
            Append({owner->Life(), {}, Adapt(std::move(operation))});
    }

    template <class... Taken> void Add(void (*function)(Taken...)) {
        Append({std::nullopt, function, Adapt(function)});
    }

    /// Removes every registration of this method of this owner.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Tracked* owner, Method method) { Erase(owner->Life(), method); }

    template <class... Taken> void Remove(void (*function)(Taken...)) { Erase(std::nullopt, function); }

    void RemoveAllOf(const Tracked* owner) {
        std::erase_if(Editable(),
                      [owner](const Listener& listener) { return listener.owner == owner->Life(); });
    }

    void Clear() { _listeners.reset(); }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners)
            if (!listener.IsOrphan()) listener.call(args...);
    }

private:
    struct Listener {
        std::optional<Liveness> owner;
        std::any identity;
        std::function<void(Args...)> call;

        bool IsOrphan() const { return owner && !owner->IsAlive(); }
    };

    template <class Callable> static std::function<void(Args...)> Adapt(Callable callable) {
        if constexpr (std::is_invocable_v<Callable&, Args...>)
            return callable;
        else
            return [callable = std::move(callable)](Args...) mutable { callable(); };
    }

    /// A raise under way holds on to the list it began with, so edits go to a copy.
    std::vector<Listener>& Editable() {
        if (!_listeners)
            _listeners = std::make_shared<std::vector<Listener>>();
        else if (_listeners.use_count() > 1)
            _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
        return *_listeners;
    }

    void Append(Listener listener) {
        auto& listeners = Editable();
        if (listeners.size() == listeners.capacity())
            std::erase_if(listeners, std::mem_fn(&Listener::IsOrphan));
        listeners.push_back(std::move(listener));
    }

    template <class Identity> void Erase(std::optional<Liveness> owner, Identity identity) {
        std::erase_if(Editable(), [&](const Listener& listener) {
            const auto* held = std::any_cast<Identity>(&listener.identity);
            return listener.owner == owner && held != nullptr && *held == identity;
        });
    }

    std::shared_ptr<std::vector<Listener>> _listeners;
};

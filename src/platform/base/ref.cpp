#include "platform/base/ref.h"

#include <stdexcept>

namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
};

/// Never destroyed: static objects may hold slots until the very end of the process.
Slots& AllSlots() {
    static auto* const slots = new Slots;
    return *slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Liveness::generations = slots.generations.data();
    }
    _life._slot = slots.vacant.back();
    _life._generation = slots.generations[_life._slot];
    slots.vacant.pop_back();
}

// The hook is not called from here: the derived parts have gone already.
Tracked::~Tracked() { Vacate(); }

void Tracked::Expire() {
    if (!_life.IsAlive()) return;
    OnExpire();
    Vacate();
}

void Tracked::Vacate() {
    if (!_life.IsAlive()) return;
    Slots& slots = AllSlots();
    ++slots.generations[_life._slot];
    slots.vacant.push_back(_life._slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("used a reference that is unset or whose target was destroyed");
}

/*
 * Gives each layer name a number in order of first use, kept in one process-wide list, and builds
 * masks from those numbers.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

Layers Layers::Named(std::string_view name) {
    if (NumberOf(name) < 0) {
        if (Names().size() == std::numeric_limits<std::uint32_t>::digits)
            throw std::length_error("too many layers");
        Names().emplace_back(name);
    }
    // The third name registered has number 2 and so the bit 1U << 2 = 4.
    return Layers{1U << NumberOf(name)};
}

int Layers::NumberOf(std::string_view name) {
    const auto found = std::ranges::find(Names(), name);
    return found != Names().end() ? static_cast<int>(found - Names().begin()) : -1;
}

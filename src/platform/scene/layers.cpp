#include "platform/scene/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

Layers Layers::Named(std::string_view name) {
    static std::vector<std::string> names;
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (index == std::numeric_limits<std::uint32_t>::digits) throw std::length_error("too many layers");
    if (index == names.size()) names.emplace_back(name);
    return Layers{1U << index};
}

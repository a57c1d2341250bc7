#pragma once

#include "platform/base/random.h"
#include "utils/unique_key_view.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <source_location>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

/// The general helpers that work on collections.
namespace Utils::MiscHelper {

template <class Items> using ElementOf = std::ranges::range_value_t<Items>;

namespace Detail {

/// The compiler spells a value that has no enumerator as a cast: "Value = (Colour)7".
template <auto Value> consteval bool IsEnumerator() {
    return std::string_view{std::source_location::current().function_name()}.find("Value = (") ==
           std::string_view::npos;
}

template <class Items, class Condition>
int FirstIndex(const Items& items, Condition condition, int fallback) {
    const auto found = std::ranges::find_if(items, condition);
    return found == std::ranges::end(items)
               ? fallback
               : static_cast<int>(std::distance(std::ranges::begin(items), found));
}

}  // namespace Detail

template <class Items, class Visit> void ForEach(Items&& items, Visit visit) {
    std::ranges::for_each(items, std::move(visit));
}

/// Of an even count, the upper of the two.
template <class Items> ElementOf<Items> GetMiddle(const Items& items) {
    if (std::ranges::empty(items)) throw std::out_of_range("Sequence contains no elements");
    return items[std::ranges::size(items) / 2];
}

/// Every member of an `enum class` from -128 to 127, in rising order.
template <class Enum>
requires std::is_enum_v<Enum> std::vector<Enum> ToArray(Enum /*anyMember*/) {
    constexpr int Lowest = std::is_signed_v<std::underlying_type_t<Enum>> ? -128 : 0;
    std::vector<Enum> members;
    [&]<int... Steps>(std::integer_sequence<int, Steps...>) {
        for (const auto& [value, isMember] :
             {std::pair{Lowest + Steps, Detail::IsEnumerator<static_cast<Enum>(Lowest + Steps)>()}...})
            if (isMember) members.push_back(static_cast<Enum>(value));
    }
    (std::make_integer_sequence<int, 128 - Lowest>{});
    return members;
}

/// -1 when there is none.
template <class Items> int IndexOf(const ElementOf<Items>& target, const Items& items) {
    const auto isTarget = [&](const auto& item) { return item == target; };
    return Detail::FirstIndex(items, isTarget, -1);
}

/// The first of `pointers` whose object has exactly the run-time type of `target`; 0 when none has.
template <class T, class Pointers> int IndexOfType(const T& target, const Pointers& pointers) {
    const auto isSameType = [&](const auto& pointer) {
        const auto& object = *pointer;
        return typeid(object) == typeid(target);
    };
    return Detail::FirstIndex(pointers, isSameType, 0);
}

/// The type's default when there is nothing to draw from.
template <std::ranges::forward_range Items> ElementOf<Items> Random(Items&& items) {
    const auto count = static_cast<int>(std::ranges::distance(items));
    if (count == 0) return {};
    return *std::ranges::next(std::ranges::begin(items), ::Random().Int(0, count));
}

/// With a value to leave out, each of the other values is as likely however often it occurs.
template <class Items>
ElementOf<Items> Random(const Items& items, const std::optional<ElementOf<Items>>& except) {
    if (!except) return Random(items);
    std::vector<ElementOf<Items>> candidates;
    for (const auto& item : items)
        if (item != *except && IndexOf(item, candidates) < 0) candidates.push_back(item);
    return Random(candidates);
}

template <class Map>
typename Map::mapped_type GetValue(const Map& map, const typename Map::key_type& key,
                                   typename Map::mapped_type defaultValue) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : defaultValue;
}

/// Lazily, the first element of each key that no element of `second` has. Keys are the same when
/// `keyOrder` puts neither before the other.
template <class First, class Second, class KeyOf, class KeyOrder = std::less<>>
auto ExceptBy(First&& first, Second&& second, KeyOf keySelector, KeyOrder keyOrder = {}) {
    if constexpr (!std::is_empty_v<KeyOf> && requires { keySelector == nullptr; })
        if (keySelector == nullptr) throw std::invalid_argument("keySelector");
    return UniqueKeyView{std::views::all(std::forward<First>(first)),
                         std::views::all(std::forward<Second>(second)), keySelector, keyOrder};
}

/// Lazily, the first element of each key.
template <class Items, class KeyOf> auto DistinctBy(Items&& items, KeyOf keySelector) {
    return UniqueKeyView{std::views::all(std::forward<Items>(items)), std::views::empty<ElementOf<Items>>,
                         keySelector, std::less<>{}};
}

/// The first element with the most frequent key.
template <class Items, class KeyOf> ElementOf<Items> Mode(const Items& items, KeyOf keyOf) {
    if (std::ranges::empty(items)) throw std::out_of_range("Sequence contains no elements");
    return *std::ranges::max_element(items, {}, [&](const auto& item) {
        return std::ranges::count(items, std::invoke(keyOf, item), keyOf);
    });
}

}  // namespace Utils::MiscHelper

#pragma once

#include <functional>
#include <iterator>
#include <ranges>
#include <set>
#include <type_traits>
#include <utility>

namespace Utils {

/// Walks `Source`, skipping each element whose key came earlier or belongs to an element of `Excluded`.
/// Nothing is read before `begin`, and each walk starts afresh. A standard filter view cannot do this:
/// its test must not remember anything.
template <class Source, class Excluded, class KeyOf, class KeyOrder> class UniqueKeyView {
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf&, std::ranges::range_reference_t<Source>>>;

public:
    class Iterator {
    public:
        // NOLINTBEGIN(readability-identifier-naming): the standard library fixes these names.
        using value_type = std::ranges::range_value_t<Source>;
        using difference_type = std::ptrdiff_t;
        // NOLINTEND(readability-identifier-naming)

        explicit Iterator(UniqueKeyView& view)
            : _view(&view), _place(std::ranges::begin(view._source)), _seen(view._keyOrder) {
            for (auto&& element : view._excluded) Remember(element);
            SkipSeen();
        }

        decltype(auto) operator*() const { return *_place; }
        bool operator==(std::default_sentinel_t) const { return IsAtEnd(); }
        void operator++(int) { ++*this; }
        Iterator& operator++() {
            ++_place;
            SkipSeen();
            return *this;
        }

    private:
        bool IsAtEnd() const { return _place == std::ranges::end(_view->_source); }
        /// False when the key was known already.
        bool Remember(auto&& element) { return _seen.insert(std::invoke(_view->_keyOf, element)).second; }
        void SkipSeen() {
            while (!IsAtEnd() && !Remember(*_place)) ++_place;
        }

        UniqueKeyView* _view;
        std::ranges::iterator_t<Source> _place;
        std::set<Key, KeyOrder> _seen;
    };

    UniqueKeyView(Source source, Excluded excluded, KeyOf keyOf, KeyOrder keyOrder)
        : _source(std::move(source)),
          _excluded(std::move(excluded)),
          _keyOf(std::move(keyOf)),
          _keyOrder(std::move(keyOrder)) {}

    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    Iterator begin() { return Iterator{*this}; }
    std::default_sentinel_t end() const { return {}; }
    // NOLINTEND(readability-identifier-naming)

private:
    Source _source;
    Excluded _excluded;
    KeyOf _keyOf;
    KeyOrder _keyOrder;
};

}  // namespace Utils

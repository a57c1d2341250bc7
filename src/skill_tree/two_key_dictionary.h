#pragma once

#include <map>
#include <stdexcept>
#include <utility>

namespace SkillTree {

/// A table keyed by ordered pairs, which refuses a pair that it already holds.
template <class Key, class Value> class TwoKeyDictionary {
public:
    void Add(Key first, Key second, Value value) {
        if (!_entries.try_emplace({first, second}, std::move(value)).second)
            throw std::invalid_argument("An item with the same pair of keys has already been added");
    }

    const std::map<std::pair<Key, Key>, Value>& Entries() const { return _entries; }

private:
    std::map<std::pair<Key, Key>, Value> _entries;
};

}  // namespace SkillTree

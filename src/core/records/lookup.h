#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// A designer's list as a map from one field of its records to another. A key listed twice throws.
template <class Record, class Key, class Value>
auto IndexBy(const std::vector<Record>& records, Key key, Value value) {
    std::map<std::decay_t<std::invoke_result_t<Key, const Record&>>,
             std::decay_t<std::invoke_result_t<Value, const Record&>>>
        index;
    for (const Record& record : records)
        if (!index.emplace(std::invoke(key, record), std::invoke(value, record)).second)
            throw std::invalid_argument("a kind is listed twice");
    return index;
}

/// The records themselves by their `Type`. Good for as long as the list keeps its length.
template <class Record> auto IndexByType(const std::vector<Record>& records) {
    return IndexBy(records, &Record::Type, [](const Record& record) { return &record; });
}

/// The entry at index level - 1. A level outside the list gets the nearest one.
template <class Entry> const Entry& EntryForLevel(const std::vector<Entry>& entries, int level) {
    return entries.at(std::min(static_cast<std::size_t>(std::max(level, 1)), entries.size()) - 1);
}

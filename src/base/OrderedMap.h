/*
 * Keeps the pairs in a vector in the order of adding, and a sorted map from each key to its index
 * there. Walking uses the vector and lookups use the map, so Add and Remove must change both
 * together. Pointers and references to values last only until the next Add or Remove.
 */
#pragma once

#include "base/Log.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace Velk {

// A map that is walked in the order in which its keys were added. Adding and removing move the values, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Of entries with the same key, the first wins.
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    // False, and nothing changes, when the key is already there.
    bool Add(const Key& key, Value value)
    {
        // The size before appending is the index that the new entry will get.
        const bool isNew = _positions.try_emplace(key, _entries.size()).second;
        if (isNew)
            _entries.emplace_back(key, std::move(value));
        return isNew;
    }

    bool Remove(const Key& key)
    {
        const auto found = _positions.find(key);
        if (found == _positions.end())
            return false;
        const std::size_t removed = found->second;
        _positions.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
        // Later entries have moved down by one: without index 1, positions 2 and 3 become 1 and 2.
        // This makes removal linear in the size.
        for (auto& [_, position] : _positions)
            position -= position > removed;
        return true;
    }

    void Clear() { *this = {}; }

    const Value* Find(const auto& key) const
    {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return _positions.contains(key); }

    const Value& At(const auto& key) const
    {
        const Value* value = Find(key);
        if (!value)
            Fatal("A key is missing from a map");
        return *value;
    }
    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    // Even a read adds a default value when the key is missing; At throws FatalError instead.
    Value& operator[](const Key& key)
    {
        if (!Contains(key))
            Add(key, Value{});
        return At(key);
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // Change only values through these: a changed key would no longer match its position.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: the same pairs added in another order are not equal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    // The transparent comparison lets lookups take other comparable types without building a Key.
    std::map<Key, std::size_t, std::less<>> _positions;
};

} // namespace Velk

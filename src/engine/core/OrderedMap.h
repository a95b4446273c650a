/// A small map that keeps insertion order and the addresses of its values. Reading never inserts.
/// Look-up is linear: it is for the handful of entries in a saved record or a skill's parameters.
#pragma once

#include <algorithm>
#include <list>
#include <utility>

namespace horde {

template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) Set(entry.first, entry.second);
    }

    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    template <class K>
    Value Get(const K& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// A key that is replaced keeps its place.
    Value& Set(const Key& key, Value value) { return FindOrAdd(key) = std::move(value); }

    Value& FindOrAdd(const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    template <class K>
    bool Remove(const K& key) {
        const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.first == key; });
        if (found == entries.end()) return false;
        entries.erase(found);
        return true;
    }

    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::list<Entry> entries;
};

}  // namespace horde

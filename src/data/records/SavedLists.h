/// The list operations that the saved records share.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Error.h"

namespace horde {

/// Null until the first run makes it, so also after loading a text that lacks it. Null counts as empty.
template <class T>
using NullableList = std::optional<std::vector<T>>;

template <class Container>
Container& MadeIfNull(std::optional<Container>& container) {
    return container ? *container : container.emplace();
}

template <class T>
int CountOf(const NullableList<T>& list) {
    return list ? static_cast<int>(list->size()) : 0;
}

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

template <class T>
bool Holds(const NullableList<T>& list, const T& value) {
    return list && Holds(*list, value);
}

/// These two answer whether the list changed.
template <class T>
bool AddIfAbsent(std::vector<T>& list, const T& value) {
    if (Holds(list, value)) return false;
    list.push_back(value);
    return true;
}

template <class T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

/// The entry numbered from 1. A number outside the list is an error.
template <class List>
auto& NthOf(List& list, int number, std::string_view what) {
    if (number < 1 || number > std::ssize(list)) Fail("no {} {} among {}", what, number, list.size());
    return list[number - 1];
}

}  // namespace horde

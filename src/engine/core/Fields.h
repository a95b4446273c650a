/// Field and enumerator lists. A type lists its fields once, and that list drives table cells, JSON and templates.
///
///     struct Reward {
///         int id = 0;
///         int count = 0;
///         HORDE_FIELDS(id, count)
///     };
///     ForEachField(reward, [](std::string_view name, auto& value) { ... });
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

/// Goes in the public part of a class; the fields themselves may be private.
#define HORDE_FIELDS(...)                                                    \
    template <class Visitor>                                                 \
    void VisitFields(Visitor& fieldVisitor) {                                \
        ::horde::detail::VisitEach(fieldVisitor, #__VA_ARGS__, __VA_ARGS__); \
    }

/// For a class that adds fields to those of its base. One that adds none needs no list.
#define HORDE_MORE_FIELDS(Base, ...)                                         \
    template <class Visitor>                                                 \
    void VisitFields(Visitor& fieldVisitor) {                                \
        Base::VisitFields(fieldVisitor);                                     \
        ::horde::detail::VisitEach(fieldVisitor, #__VA_ARGS__, __VA_ARGS__); \
    }

/// Gives a scoped enumeration its names. Goes after it, at namespace scope.
#define HORDE_ENUM_NAMES(Enum, ...)                                              \
    constexpr auto EnumeratorsOf(Enum) {                                         \
        using enum Enum;                                                         \
        return ::horde::detail::NameEach(#__VA_ARGS__, std::array{__VA_ARGS__}); \
    }

namespace horde {
namespace detail {

/// Takes the first name off a list such as "a, b, c".
constexpr std::string_view TakeName(std::string_view& names) {
    const size_t start = names.find_first_not_of(", ");
    const size_t end = std::min(names.find_first_of(", ", start), names.size());
    const std::string_view name = names.substr(start, end - start);
    names.remove_prefix(end);
    return name;
}

template <class Visitor, class... Field>
void VisitEach(Visitor& visitor, std::string_view names, Field&... fields) {
    (visitor(TakeName(names), fields), ...);
}

template <class Enum, size_t count>
constexpr auto NameEach(std::string_view names, const std::array<Enum, count>& values) {
    std::array<std::pair<Enum, std::string_view>, count> enumerators{};
    for (size_t i = 0; i < count; ++i) enumerators[i] = {values[i], TakeName(names)};
    return enumerators;
}

struct IgnoreField {
    template <class T>
    void operator()(std::string_view, T&) const {}
};

}  // namespace detail

template <class T>
concept HasFields = requires(T& record, detail::IgnoreField visitor) {
    record.VisitFields(visitor);
};

template <HasFields T, class Visitor>
void ForEachField(T& record, Visitor visitor) {
    record.VisitFields(visitor);
}

template <HasFields T, class Visitor>
void ForEachField(const T& record, Visitor visitor) {
    ForEachField(const_cast<T&>(record), [&](std::string_view name, const auto& value) { visitor(name, value); });
}

template <class Enum>
concept NamedEnum = requires(Enum value) {
    EnumeratorsOf(value);
};

/// Every (value, name) pair, in the order listed.
template <NamedEnum Enum>
inline constexpr auto enumerators = EnumeratorsOf(Enum{});

/// Empty for a value that has no name.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& [candidate, name] : enumerators<Enum>) {
        if (candidate == value) return name;
    }
    return {};
}

template <NamedEnum Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    for (const auto& [value, candidate] : enumerators<Enum>) {
        if (candidate == name) return value;
    }
    return std::nullopt;
}

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int EnumValue(Enum value) {
    return static_cast<int>(value);
}

}  // namespace horde

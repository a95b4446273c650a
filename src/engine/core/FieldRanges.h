/// The values that a number field can be played with, declared once beside the type's field list: the tables' reader
/// tells a cell outside it, the build refuses that cell, and the tables' docs are held to the same declaration. A range
/// says what the code cannot play, not what a designer ought to choose.
///
///     struct Monster {
///         float speed = 0;
///         HORDE_FIELDS(speed)
///         HORDE_RANGES(HORDE_RANGE(speed, Bound{0, "the least that a battle can play"}))
///     };
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// Goes in the public part of a class, after its fields.
#define HORDE_RANGES(...) static constexpr ::horde::FieldRange fieldRanges[] = {__VA_ARGS__};

/// A field of the class, its least value, and its most; either may be none, `{}`.
#define HORDE_RANGE(field, ...) ::horde::detail::RangeOf<decltype(field)>(#field, __VA_ARGS__)

namespace horde {

/// One end of a range, inclusive, and what stands there: "the least that a battle can play".
struct Bound {
    double value = 0;
    std::string_view what;
};

struct FieldRange {
    std::string_view field;
    std::optional<Bound> least;
    std::optional<Bound> most;

    /// Empty when `value` lies within; else, as `written`, "-1 is below 0, the least that a battle can play".
    std::string Refusal(double value, std::string_view written) const;
    /// "0 or more", "0 to 1000", "at most 5".
    std::string Text() const;
};

namespace detail {

template <class Field>
constexpr FieldRange RangeOf(std::string_view field, std::optional<Bound> least, std::optional<Bound> most = {}) {
    static_assert(std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>, "only a number has a range");
    return {field, least, most};
}

}  // namespace detail

/// The ranges that T declares, in the order declared; none for a type that declares none.
template <class T>
constexpr std::span<const FieldRange> RangesOf() {
    if constexpr (requires { T::fieldRanges; }) {
        return T::fieldRanges;
    } else {
        return {};
    }
}

/// The range of T's field of that name, if it has one.
template <class T>
constexpr const FieldRange* RangeOf(std::string_view field) {
    for (const FieldRange& range : RangesOf<T>()) {
        if (range.field == field) return &range;
    }
    return nullptr;
}

}  // namespace horde

/// The values that a number field can be played with, declared once beside the type's field list: the tables' reader
/// tells a cell outside it, the build refuses that cell, and the tables' docs are held to the same declaration. A range
/// says what the code cannot play, not what a designer ought to choose. A field that the code plays with any value
/// says so, and why, so that a field left out stands apart from one that needs no range.
///
///     struct Monster {
///         float speed = 0;
///         std::vector<float> size;
///         int level = 0;
///         HORDE_FIELDS(speed, size, level)
///         HORDE_RANGES(HORDE_RANGE(speed, Bound{0, "the least that a battle can play"}),
///                      HORDE_RANGE(size, Bound{0.01, "the least"}).Count(Bound{1, "the fewest values"}),
///                      HORDE_ANY(level, "read by nothing in a battle"))
///     };
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Goes in the public part of a class, after its fields.
#define HORDE_RANGES(...) static constexpr ::horde::FieldRange fieldRanges[] = {__VA_ARGS__};

/// A field of the class, its least value, and its most; either may be none, `{}`. For a list these are the ends of
/// each of its values, and `.Count(least, most)` adds the ends of how many it holds.
#define HORDE_RANGE(field, ...) ::horde::detail::RangeOf<decltype(field)>(#field, __VA_ARGS__)

/// A field of the class that the code plays with any value that its type holds, and why.
#define HORDE_ANY(field, why) ::horde::detail::AnyOf<decltype(field)>(#field, why)

namespace horde {

/// One end of a range and what stands there: "the least that a battle can play". The end itself lies within, unless
/// it is `excluded`: a size must be above 0.
struct Bound {
    double value = 0;
    std::string_view what;
    bool excluded = false;

    /// The value as its cell would write it: an end taken from a float field's constant shows as "-7.1".
    std::string Written() const;
};

struct FieldRange {
    std::string_view field;
    std::optional<Bound> least;
    std::optional<Bound> most;
    /// For a list: the ends of how many values it holds.
    std::optional<Bound> fewest;
    std::optional<Bound> mostValues;
    /// Not empty for a field that takes any value: why it can.
    std::string_view anyBecause;
    bool list = false;
    /// The ends bound what the game plays, which it makes of this cell and of others; the cell alone may lie outside,
    /// and the reader leaves the value to whoever knows those others.
    bool asPlayed = false;

    /// The same range, with ends to a list's count of values.
    constexpr FieldRange Count(std::optional<Bound> least, std::optional<Bound> most = {}) const {
        if (!list) throw "only a list has a count";
        FieldRange counted = *this;
        counted.fewest = least;
        counted.mostValues = most;
        return counted;
    }

    /// The same range, bounding the value that the game makes of this cell and others rather than the cell.
    constexpr FieldRange AsPlayed() const {
        FieldRange played = *this;
        played.asPlayed = true;
        return played;
    }

    /// Whether any value, or list of values, is played.
    bool Any() const { return !least && !most && !fewest && !mostValues; }

    /// Empty when `value` lies within; else, as `written`, "-1 is below 0, the least that a battle can play".
    std::string Refusal(double value, std::string_view written) const;
    /// Empty when a list of `count` values lies within, else "[] holds 0 values, fewer than 1, the fewest ...".
    std::string CountRefusal(size_t count, std::string_view written) const;
    /// "0 or more", "above 0", "0 to 1000", "at most 5", "any"; for a list also its count: "1 or more values".
    std::string Text() const;
};

namespace detail {

template <class Field>
constexpr bool isNumber = std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>;

template <class Field>
constexpr bool isNumberList = false;

template <class Value>
constexpr bool isNumberList<std::vector<Value>> = isNumber<Value>;

template <class Field>
constexpr FieldRange RangeOf(std::string_view field, std::optional<Bound> least, std::optional<Bound> most = {}) {
    static_assert(isNumber<Field> || isNumberList<Field>, "only a number or a list of numbers has a range");
    return {.field = field, .least = least, .most = most, .list = isNumberList<Field>};
}

template <class Field>
constexpr FieldRange AnyOf(std::string_view field, std::string_view why) {
    static_assert(isNumber<Field> || isNumberList<Field>, "only a number or a list of numbers has a range");
    if (why.empty()) throw "say why any value can be played";
    return {.field = field, .anyBecause = why, .list = isNumberList<Field>};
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

/// What each field of a table that may hold a name holds, declared once beside the row's fields: the id of a row of
/// another table (or of a curve), the name of a template, a picture, a sound, a clip or a window's layer, which the
/// build follows and refuses when it names nothing; or a number or words that name nothing, with the reason. A misspelt
/// field does not compile, and a test holds every whole-number and text column to a declaration. The row's key, its
/// first field, is its own id and needs none.
///
///     struct Weapon {
///         int id = 0;
///         int bullet = 0;  // its Bullet row
///         int super = 0;   // 0 for none
///         int count = 0;
///         std::string name;
///         HORDE_REFERENCES(HORDE_NAMES(bullet, names::Row("Bullet")),
///                          HORDE_NAMES(super, names::Row("Weapon").None(0)),
///                          HORDE_NUMBERS("how many it fires", count), HORDE_WORDS("shown", name))
///         HORDE_FIELDS(id, name, bullet, super, count)
///     };
#pragma once

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Goes in the public part of a row, after its fields.
#define HORDE_REFERENCES(...) static constexpr ::horde::FieldReference fieldReferences[] = {__VA_ARGS__};

/// A field of the row, and what it names: a names:: target.
#define HORDE_NAMES(field, ...) ::horde::detail::ReferenceOf<decltype(field)>(#field, {}, __VA_ARGS__)

/// In a key-value table, the field of the one row of that key, and what it names.
#define HORDE_ENTRY_NAMES(entry, field, ...) ::horde::detail::ReferenceOf<decltype(field)>(#field, entry, __VA_ARGS__)

/// Fields that hold numbers, not ids, and why: "prices", "counts".
#define HORDE_NUMBERS(why, ...) HORDE_DETAIL_EACH(HORDE_DETAIL_NUMBER, why, __VA_ARGS__)

/// Text fields that hold words, not the name of a file or a row, and why: "shown to the player".
#define HORDE_WORDS(why, ...) HORDE_DETAIL_EACH(HORDE_DETAIL_WORDS, why, __VA_ARGS__)

namespace horde {

enum class Names {
    Row,       // a row of a table, by its key
    Curve,     // the experience curve of that levelupType, the HeroBattleExpConfig rows that hold it
    Picture,   // a picture, "Atlas/name"; empty for the stand-in
    Sound,     // a sound file; empty for silence
    Template,  // a template, which the check of templates builds as the class that its row is used as
    Clip,      // a clip of a clip set, the table
    Layer,     // a child of the root of a template, the table: the layer that a window opens in
    Own,       // the id of what the row is part of, which other rows name
    Unread,    // an id or a name, which nothing in the game reads: not followed
    Number,    // no id
    Words,     // no name
};

/// What a field names, and the values in it that name nothing.
struct Target {
    Names kind = Names::Number;
    std::string_view table;  // for a row or a curve, the data name of the table; for a clip its set, for a layer the
                             // template
    std::string_view why;    // for what is not followed
    int noneFrom = 1;        // the values noneFrom to noneTo mean none; no value when noneFrom > noneTo
    int noneTo = 0;
    int stride = 1;  // of a list, the ids are the elements 0, stride, 2 stride...

    constexpr Target None(int value) const { return NoneIn(value, value); }
    constexpr Target NoneAtOrBelow(int value) const { return NoneIn(INT_MIN, value); }
    /// A list of pairs, each an id and a number.
    constexpr Target EveryOther() const {
        Target target = *this;
        target.stride = 2;
        return target;
    }

    constexpr bool IsNone(int value) const { return value >= noneFrom && value <= noneTo; }
    /// Whether the reference check follows it: a template is built, as its row's class, by the check of templates.
    bool Followed() const {
        return kind == Names::Row || kind == Names::Curve || kind == Names::Picture || kind == Names::Sound ||
               kind == Names::Clip || kind == Names::Layer;
    }

private:
    constexpr Target NoneIn(int from, int to) const {
        Target target = *this;
        target.noneFrom = from;
        target.noneTo = to;
        return target;
    }
};

namespace names {

constexpr Target Row(std::string_view table) {
    return {Names::Row, table};
}
constexpr Target Curve() {
    return {Names::Curve, "HeroBattleExpConfig"};
}
constexpr Target Picture() {
    return {Names::Picture};
}
constexpr Target Sound() {
    return {Names::Sound};
}
constexpr Target Clip(std::string_view clipSet) {
    return {Names::Clip, clipSet};
}
/// The window manager opens each window in a layer of this template.
constexpr Target Layer() {
    return {Names::Layer, "WindowLayers"};
}
constexpr Target Template(std::string_view what) {
    return {Names::Template, {}, what};
}
constexpr Target Own(std::string_view why) {
    return {Names::Own, {}, why};
}
constexpr Target Unread(std::string_view why) {
    return {Names::Unread, {}, why};
}
constexpr Target Number(std::string_view why) {
    return {Names::Number, {}, why};
}
constexpr Target Words(std::string_view why) {
    return {Names::Words, {}, why};
}

}  // namespace names

struct FieldReference {
    std::string_view field;
    std::string_view entry;  // in a key-value table, the key of the one row that holds it; empty for every row
    Target target;
};

namespace detail {

template <class Field>
constexpr bool holdsIds =
    std::is_same_v<Field, int> || std::is_same_v<Field, std::vector<int>> || std::is_enum_v<Field>;
template <class Field>
constexpr bool holdsNames = std::is_same_v<Field, std::string> || std::is_same_v<Field, std::vector<std::string>>;

/// Whether a field of this type may hold a name, and must say what it holds.
template <class Field>
constexpr bool mayName = holdsIds<Field> || holdsNames<Field>;

template <class Field>
constexpr FieldReference ReferenceOf(std::string_view field, std::string_view entry, Target target) {
    static_assert(mayName<Field>, "only a whole number, an enumeration, a text or a list of them holds a name");
    const bool namesFile = target.kind == Names::Picture || target.kind == Names::Sound ||
                           target.kind == Names::Template || target.kind == Names::Clip ||
                           target.kind == Names::Layer || target.kind == Names::Words;
    // Evaluated as the row's declarations are compiled: a taken throw does not compile.
    if (target.kind != Names::Unread && holdsNames<Field> != namesFile) {
        throw "a row, a curve or a number is a whole number; a file's name or words are a text";
    }
    return {field, entry, target};
}

#define HORDE_DETAIL_NUMBER(why, field) HORDE_NAMES(field, ::horde::names::Number(why))
#define HORDE_DETAIL_WORDS(why, field) HORDE_NAMES(field, ::horde::names::Words(why))
#define HORDE_DETAIL_EACH_1(m, a, x) m(a, x)
#define HORDE_DETAIL_EACH_2(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_1(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_3(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_2(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_4(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_3(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_5(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_4(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_6(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_5(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_7(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_6(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_8(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_7(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_9(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_8(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_10(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_9(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_11(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_10(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_12(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_11(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_13(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_12(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_14(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_13(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_15(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_14(m, a, __VA_ARGS__)
#define HORDE_DETAIL_EACH_16(m, a, x, ...) m(a, x), HORDE_DETAIL_EACH_15(m, a, __VA_ARGS__)
#define HORDE_DETAIL_COUNT(...) \
    HORDE_DETAIL_COUNT_(__VA_ARGS__, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define HORDE_DETAIL_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, n, ...) n
#define HORDE_DETAIL_JOIN(a, b) HORDE_DETAIL_JOIN_(a, b)
#define HORDE_DETAIL_JOIN_(a, b) a##b
#define HORDE_DETAIL_EACH(m, a, ...) \
    HORDE_DETAIL_JOIN(HORDE_DETAIL_EACH_, HORDE_DETAIL_COUNT(__VA_ARGS__))(m, a, __VA_ARGS__)

}  // namespace detail

/// The declarations of T, in the order declared; none for a row that declares none.
template <class T>
constexpr std::span<const FieldReference> ReferencesOf() {
    if constexpr (requires { T::fieldReferences; }) {
        return T::fieldReferences;
    } else {
        return {};
    }
}

/// The declaration of T's field of that name, for every row or for the row of that key of a key-value table.
template <class T>
constexpr const FieldReference* ReferenceOf(std::string_view field, std::string_view entry = {}) {
    for (const FieldReference& reference : ReferencesOf<T>()) {
        if (reference.field == field && reference.entry == entry) return &reference;
    }
    return nullptr;
}

}  // namespace horde

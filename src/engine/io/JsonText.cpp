/*
 * Parses JSON text into a Json tree and writes JSON text. Json::Parse lets the library's event
 * parser drive a JsonBuilder, which hangs each value under the innermost open container. Readers
 * then ask the tree for typed values, and a failure gains one step of its place at each
 * UnderJsonPlace it passes on the way out. JsonWriter works without a tree: one flag tells it
 * whether the next value needs a comma.
 */
#include "engine/io/JsonText.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace horde {

// The place's length is kept because the finished message alone does not show where the place
// ends: a key may itself contain ": ".
JsonError::JsonError(const std::string& problem, const std::string& place)
    : Error(place.empty() ? problem : place + ": " + problem), placeLength(place.size()) {}

// Cuts the message apart and joins it again with a longer place. "scale: expected a number" has a
// place of 5 characters, so the problem starts at 7, and under "body" it becomes "body.scale:
// expected a number".
JsonError JsonError::Under(std::string_view step) const {
    const std::string message = what();
    if (placeLength == 0) return JsonError(message, std::string(step));
    return JsonError(message.substr(placeLength + 2), fmt::format("{}.{}", step, message.substr(0, placeLength)));
}

void UnderJsonPlace(std::string_view step, const std::function<void()>& action) {
    try {
        action();
    } catch (const JsonError& failure) {
        // JsonError is an Error too, so this handler has to come first. The general one would take
        // the place for a part of the problem and give "body: scale: ..." instead of "body.scale:
        // ...".
        throw failure.Under(step);
    } catch (const Error& failure) {
        throw JsonError(failure.what(), std::string(step));
    }
}

namespace {

// A count and not a flag, so that the end of an inner guard leaves an outer one in force.
int repeatedKeysRefused = 0;  // the guards that live

}  // namespace

RepeatedKeysRefused::RepeatedKeysRefused() {
    ++repeatedKeysRefused;
}

RepeatedKeysRefused::~RepeatedKeysRefused() {
    --repeatedKeysRefused;
}

bool RepeatedKeysRefused::Active() {
    return repeatedKeysRefused > 0;
}

/// Turns the parser's events into a Json tree.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    // The pointer from Add converts to true, which tells the parser to go on.
    bool null() override { return Add(Json::Kind::Null); }
    bool boolean(bool value) override {
        Add(Json::Kind::Bool)->integer = value;
        return true;
    }
    bool number_integer(int64_t value) override {
        Add(Json::Kind::Integer)->integer = value;
        return true;
    }
    // The parser reports integers without a minus sign here. One above the int64_t range, such as
    // 9223372036854775808, becomes a Real: AsFloat still reads it, while AsInt and AsInt64 refuse
    // it.
    bool number_unsigned(uint64_t value) override {
        if (std::in_range<int64_t>(value)) return number_integer(static_cast<int64_t>(value));
        return number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string&) override {
        Add(Json::Kind::Real)->real = value;
        return true;
    }
    bool string(std::string& value) override {
        Add(Json::Kind::String)->text = value;
        return true;
    }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        // The member starts with a null value, which the next Add finds at the back of the list
        // and fills.
        open.back()->members.push_back({name, {}});
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Kind::Object); }
    bool start_array(size_t) override { return Open(Json::Kind::Array); }
    bool end_object() override {
        // Done before the object leaves `open`, since PlaceOf needs the whole chain down to it.
        if (RepeatedKeysRefused::Active()) RefuseRepeatedKey(*open.back());
        return end_array();
    }
    bool end_array() override {
        open.pop_back();
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& failure) override {
        // Without the library's error code, and without its quotation of the text, which may be private.
        const std::string message = failure.what();
        const size_t start = message.find("] ") + 2;
        // Without a "; last read" part, find gives npos. Less `start`, that is still far more than
        // the message holds, and substr stops at its end.
        throw JsonError(message.substr(start, message.find("; last read") - start));
    }

private:
    Json* Add(Json::Kind kind) {
        Json* value = &root;
        if (!open.empty()) {
            Json& parent = *open.back();
            value = parent.IsArray() ? &parent.elements.emplace_back() : &parent.members.back().value;
        }
        value->kind = kind;
        return value;
    }

    /// Names the key whose second giving comes first in the text. Sorting keeps a large object cheap to check.
    void RefuseRepeatedKey(const Json& object) const {
        const std::vector<Json::Member>& members = object.members;
        if (members.size() < 2) return;
        std::vector<size_t> order(members.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        // Equal names end up side by side, in the order of the text.
        std::ranges::sort(order, [&](size_t a, size_t b) {
            const int compared = members[a].name.compare(members[b].name);
            return compared != 0 ? compared < 0 : a < b;
        });
        std::optional<size_t> repeated;
        for (size_t i = 1; i < order.size(); ++i) {
            // For the keys a, b, b, a the order is 0, 3, 1, 2. The pair of a's gives 3, the pair
            // of b's gives 2, and the smaller one wins: b is the first to be repeated.
            if (members[order[i]].name == members[order[i - 1]].name)
                repeated = std::min(order[i], repeated.value_or(order[i]));
        }
        if (repeated) throw JsonError("the key is given twice", PlaceOf(members[*repeated].name));
    }

    /// The way from the root to a member of the innermost open object.
    std::string PlaceOf(std::string_view name) const {
        std::string place;
        // Each container names the child being read, its last one, so the innermost object is left
        // out and `name` stands for its member. In {"a": [{}, {"b": 1, "b": 2}]} the steps are "a"
        // and "1", which makes "a.1.b".
        for (size_t depth = 0; depth + 1 < open.size(); ++depth) {
            const Json& parent = *open[depth];
            place += parent.IsArray() ? std::to_string(parent.elements.size() - 1) : parent.members.back().name;
            place += '.';
        }
        return place.append(name);
    }

    bool Open(Json::Kind kind) {
        constexpr size_t deepest = 128;  // everything that walks the tree recurses
        if (open.size() == deepest) throw JsonError("nested too deeply");
        open.push_back(Add(kind));
        return true;
    }

    // The containers begun but not ended, outermost first. The pointers survive the growth of the
    // lists they point into: only the innermost container gains children, and none of its children
    // is open at that time.
    std::vector<Json*> open;
};

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The result needs no check, because parse_error throws instead of returning false.
    nlohmann::json::sax_parse(WithoutByteOrderMark(text), &builder);
    return std::move(builder.root);
}

void Json::Expect(Kind wanted, const char* what) const {
    if (kind != wanted) throw JsonError(fmt::format("expected {}", what));
}

bool Json::AsBool() const {
    Expect(Kind::Bool, "true or false");
    return integer != 0;
}

int Json::AsInt() const {
    // AsInt64 has checked the kind, so the lines below may use `integer` directly.
    if (AsInt64() > std::numeric_limits<int>::max()) {
        throw JsonError(
            fmt::format("{} is above {}, the most that this field holds", integer, std::numeric_limits<int>::max()));
    }
    if (integer < std::numeric_limits<int>::min()) {
        throw JsonError(
            fmt::format("{} is below {}, the least that this field holds", integer, std::numeric_limits<int>::min()));
    }
    return static_cast<int>(integer);
}

int64_t Json::AsInt64() const {
    Expect(Kind::Integer, "an integer");
    return integer;
}

float Json::AsFloat() const {
    if (kind == Kind::Integer) return static_cast<float>(integer);
    Expect(Kind::Real, "a number");
    // Checked before the cast, which is undefined for a double beyond the range of float, such as
    // 1e39.
    if (std::abs(real) > std::numeric_limits<float>::max()) throw JsonError("the number is out of range");
    return static_cast<float>(real);
}

const std::string& Json::AsString() const {
    Expect(Kind::String, "a text");
    return text;
}

const std::vector<Json>& Json::Elements() const {
    Expect(Kind::Array, "an array");
    return elements;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object, "an object");
    return members;
}

const Json* Json::Find(std::string_view name) const {
    const auto found = std::ranges::find(Members(), name, &Member::name);
    return found == members.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view name) {
    // std::as_const picks the const overload; without it this one would call itself without end.
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

void Json::ForEachElement(const std::function<void(const Json&)>& visit) const {
    for (size_t i = 0; i < Elements().size(); ++i) UnderJsonPlace(std::to_string(i), [&] { visit(elements[i]); });
}

void Json::ForEachMember(const std::function<void(const std::string&, const Json&)>& visit) const {
    for (const Member& member : Members()) UnderJsonPlace(member.name, [&] { visit(member.name, member.value); });
}

void Json::Merge(const Json& patch) {
    // Two objects are needed to merge. {"a": 1, "b": {"c": 2}} under the patch {"a": null, "b":
    // {"d": 3}} becomes {"b": {"c": 2, "d": 3}}.
    if (!IsObject() || !patch.IsObject()) {
        *this = patch;
        return;
    }
    for (const Member& change : patch.members) {
        if (change.value.IsNull()) {
            std::erase_if(members, [&](const Member& member) { return member.name == change.name; });
        } else if (Json* existing = Find(change.name)) {
            existing->Merge(change.value);
        } else {
            members.push_back(change);
        }
    }
}

void JsonWriter::Real(float value) {
    if (!std::isfinite(value)) throw JsonError(fmt::format("{} cannot be written as JSON", value));
    const std::string digits = FloatText(value);
    // "2" becomes "2.0", which is parsed back as a Real and not as an Integer.
    Value(digits.find('.') == std::string::npos ? digits + ".0" : digits);
}

void JsonWriter::String(std::string_view value) {
    // The library adds the quotes and escapes. Bytes that are not valid UTF-8 become the
    // replacement character, where its default would throw.
    Value(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    text += ':';
    // String has marked a finished value, but no comma may follow the colon.
    afterValue = false;
}

void JsonWriter::Value(std::string_view literal) {
    if (afterValue) text += ',';
    text += literal;
    afterValue = true;
}

void JsonWriter::Open(std::string_view bracket) {
    Value(bracket);
    // The bracket itself may need a comma before it, the first item inside never does.
    afterValue = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    // To the container around it, the closed one is a finished value.
    afterValue = true;
}

}  // namespace horde

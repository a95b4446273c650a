/// JSON text in and out, for code that walks or builds it by hand. Typed values go through Json.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"

namespace horde {

/// A failure with the way to the offending value: "children.body.scale: expected a number".
class JsonError : public Error {
public:
    explicit JsonError(const std::string& problem, const std::string& place = {});

    /// The same failure, seen from one level further out.
    JsonError Under(std::string_view step) const;

private:
    size_t placeLength;
};

/// A parsed value. Members keep the order of the text. Asking for the wrong kind throws a JsonError.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    /// Skips a byte-order mark.
    static Json Parse(std::string_view text);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const std::vector<Json>& Elements() const;
    const std::vector<Member>& Members() const;

    /// Null when the object has no such member.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);

    /// These add the element's or member's place to any Error that `visit` throws.
    void ForEachElement(const std::function<void(const Json&)>& visit) const;
    void ForEachMember(const std::function<void(const std::string&, const Json&)>& visit) const;

    /// Lays `patch` over this value: objects merge member by member, null removes a member, all else replaces.
    void Merge(const Json& patch);

private:
    friend class JsonBuilder;
    void Expect(Kind wanted, const char* what) const;

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;
    std::vector<Json> elements;
    std::vector<Member> members;
};

struct Json::Member {
    std::string name;
    Json value;
};

/// While one lives, Json::Parse refuses an object that gives a key twice, with the key's way: "children.body.scale: the
/// key is given twice". The build holds one while it reads the content. The game reads on: a reader that walks the
/// members takes the last, one that looks a member up the first.
class RepeatedKeysRefused {
public:
    RepeatedKeysRefused();
    ~RepeatedKeysRefused();
    RepeatedKeysRefused(const RepeatedKeysRefused&) = delete;
    RepeatedKeysRefused& operator=(const RepeatedKeysRefused&) = delete;

    static bool Active();
};

/// Runs `action`, turning any Error into a JsonError placed under `step`.
void UnderJsonPlace(std::string_view step, const std::function<void()>& action);

/// Builds compact JSON text. Commas are its business; nesting is the caller's.
class JsonWriter {
public:
    void Null() { Value("null"); }
    void Bool(bool value) { Value(value ? "true" : "false"); }
    void Integer(int64_t value) { Value(std::to_string(value)); }
    /// The shortest text that reads back the same, always with a point. JSON has no NaN or infinity: those throw.
    void Real(float value);
    void String(std::string_view value);
    void Key(std::string_view name);
    void BeginObject() { Open("{"); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open("["); }
    void EndArray() { Close(']'); }

    const std::string& Text() const { return text; }

private:
    void Value(std::string_view literal);
    void Open(std::string_view bracket);
    void Close(char bracket);

    std::string text;
    bool afterValue = false;
};

}  // namespace horde

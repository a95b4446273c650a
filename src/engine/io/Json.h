/// Typed values to and from JSON: numbers, flags, texts, enumerations, date-times, vectors, ordered maps, and records
/// with a field list. Null needs a std::optional or a std::shared_ptr to hold it; elsewhere it reads as an empty text
/// or container, and is an error for the rest.
///
/// Another type joins in by having ReadJson and WriteJson overloads in its own namespace.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Strings.h"
#include "engine/io/JsonText.h"

namespace horde {

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, DateTime& value);
void ReadJson(const Json& json, Color& value);
/// An array of the components, or one number for all of them. A Vector3 given two keeps its z.
void ReadJson(const Json& json, Vector2& value);
void ReadJson(const Json& json, Vector3& value);
void ReadJson(const Json& json, Vector4& value);

void WriteJson(JsonWriter& out, bool value);
void WriteJson(JsonWriter& out, int value);
void WriteJson(JsonWriter& out, int64_t value);
void WriteJson(JsonWriter& out, float value);
void WriteJson(JsonWriter& out, const std::string& value);
void WriteJson(JsonWriter& out, const DateTime& value);

/// Written as its number; read from its number or, when it has names, from its name.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadJson(const Json& json, Enum& value) {
    if constexpr (NamedEnum<Enum>) {
        if (json.IsString()) {
            const std::optional<Enum> named = EnumFromName<Enum>(json.AsString());
            if (!named) Fail("unknown name \"{}\"", json.AsString());
            value = *named;
            return;
        }
    }
    value = static_cast<Enum>(json.AsInt());
}

template <class Enum>
requires std::is_enum_v<Enum>
void WriteJson(JsonWriter& out, Enum value) {
    out.Integer(EnumValue(value));
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
    value.reset();
    if (!json.IsNull()) ReadJson(json, value.emplace());
}

template <class T>
void WriteJson(JsonWriter& out, const std::optional<T>& value) {
    value ? WriteJson(out, *value) : out.Null();
}

template <class T>
void ReadJson(const Json& json, std::shared_ptr<T>& value) {
    value = json.IsNull() ? nullptr : std::make_shared<T>();
    if (value) ReadJson(json, *value);
}

template <class T>
void WriteJson(JsonWriter& out, const std::shared_ptr<T>& value) {
    value ? WriteJson(out, *value) : out.Null();
}

namespace detail {

template <class T>
void ReadElement(const Json& json, T& value) {
    ReadJson(json, value);
}

/// Nobody who walks a list or map of shared records expects a hole in it.
template <class T>
void ReadElement(const Json& json, std::shared_ptr<T>& value) {
    if (json.IsNull()) Fail("expected an object");
    ReadJson(json, value);
}

}  // namespace detail

template <class T>
void ReadJson(const Json& json, std::vector<T>& values) {
    values.clear();
    if (json.IsNull()) return;
    json.ForEachElement([&](const Json& element) {
        T value{};
        detail::ReadElement(element, value);
        values.push_back(std::move(value));
    });
}

template <class T>
void WriteJson(JsonWriter& out, const std::vector<T>& values) {
    out.BeginArray();
    for (const T& value : values) WriteJson(out, value);
    out.EndArray();
}

namespace detail {

/// A map key is written as itself, its name or its digits.
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        if constexpr (NamedEnum<Key>) {
            if (!EnumName(key).empty()) return std::string(EnumName(key));
        }
        return std::to_string(static_cast<int>(key));
    }
}

template <class Key>
Key KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else {
        if constexpr (NamedEnum<Key>) {
            if (const std::optional<Key> named = EnumFromName<Key>(text)) return *named;
        }
        const std::optional<int> number = ParseInt(text);
        if (!number) Fail("not a valid key");
        return static_cast<Key>(*number);
    }
}

}  // namespace detail

template <class Key, class Value>
void ReadJson(const Json& json, OrderedMap<Key, Value>& map) {
    map.clear();
    if (json.IsNull()) return;
    json.ForEachMember([&](const std::string& name, const Json& member) {
        detail::ReadElement(member, map.FindOrAdd(detail::KeyFromText<Key>(name)));
    });
}

template <class Key, class Value>
void WriteJson(JsonWriter& out, const OrderedMap<Key, Value>& map) {
    out.BeginObject();
    for (const auto& [key, value] : map) {
        out.Key(detail::KeyText(key));
        WriteJson(out, value);
    }
    out.EndObject();
}

/// Fields that the text lacks keep their values; members that the record lacks are ignored.
template <HasFields Record>
void ReadJson(const Json& json, Record& record) {
    json.ForEachMember([&](const std::string& name, const Json& member) {
        ForEachField(record, [&](std::string_view field, auto& value) {
            if (field == name) ReadJson(member, value);
        });
    });
}

template <HasFields Record>
void WriteJson(JsonWriter& out, const Record& record) {
    out.BeginObject();
    ForEachField(record, [&](std::string_view field, const auto& value) {
        out.Key(field);
        WriteJson(out, value);
    });
    out.EndObject();
}

template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJson(Json::Parse(text), value);
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    WriteJson(out, value);
    return out.Text();
}

}  // namespace horde

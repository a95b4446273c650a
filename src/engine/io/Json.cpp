/*
 * Converts single values between a parsed Json and C++ types. The readers rely on the As...
 * accessors of Json, which throw when the value is of another kind, and the writers hand one
 * literal to the JsonWriter. The templates in Json.h call these overloads for the leaves of lists,
 * maps and records, and put the place of the element or member before a failure thrown here.
 */
#include "engine/io/Json.h"

namespace horde {
namespace {

// A short array sets only the components it gives, so the caller decides the rest by what `value`
// holds beforehand. Elements are assigned as they are read: when the second is not a number, the
// first is already changed.
template <glm::length_t size>
void ReadVector(const Json& json, glm::vec<size, float>& value, size_t fewest) {
    if (json.IsNumber()) {
        value = glm::vec<size, float>(json.AsFloat());
        return;
    }
    if (!json.IsArray()) {
        // With both limits equal, a range would read "2 to 2 numbers".
        if (fewest == size) Fail("expected a number or an array of {} numbers", size);
        Fail("expected a number or an array of {} to {} numbers", fewest, size);
    }
    const std::vector<Json>& numbers = json.Elements();
    if (numbers.size() < fewest || numbers.size() > size) Fail("expected {} numbers", size);
    for (size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = numbers[i].AsFloat();
}

}  // namespace

void ReadJson(const Json& json, bool& value) {
    value = json.AsBool();
}

void ReadJson(const Json& json, int& value) {
    value = json.AsInt();
}

void ReadJson(const Json& json, int64_t& value) {
    value = json.AsInt64();
}

void ReadJson(const Json& json, float& value) {
    value = json.AsFloat();
}

void ReadJson(const Json& json, std::string& value) {
    value = json.IsNull() ? std::string() : json.AsString();
}

void ReadJson(const Json& json, DateTime& value) {
    const std::optional<DateTime> parsed = DateTime::FromIso(json.AsString());
    if (!parsed) Fail("expected an ISO 8601 date and time");
    value = *parsed;
}

void ReadJson(const Json& json, Color& value) {
    if (json.IsString()) {
        const std::optional<Color> parsed = ParseColor(json.AsString());
        if (!parsed) Fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
        value = *parsed;
    } else {
        // Three numbers leave the fourth channel at this 1: [0.2, 0.4, 0.6] gives (0.2, 0.4, 0.6,
        // 1). One plain number fills all four.
        Vector4 channels(1);
        ReadVector(json, channels, 3);
        value = Color::FromVector(channels);
    }
}

void ReadJson(const Json& json, Vector2& value) {
    ReadVector(json, value, 2);
}

void ReadJson(const Json& json, Vector3& value) {
    ReadVector(json, value, 2);
}

void ReadJson(const Json& json, Vector4& value) {
    ReadVector(json, value, 4);
}

void WriteJson(JsonWriter& out, bool value) {
    out.Bool(value);
}

void WriteJson(JsonWriter& out, int value) {
    out.Integer(value);
}

void WriteJson(JsonWriter& out, int64_t value) {
    out.Integer(value);
}

void WriteJson(JsonWriter& out, float value) {
    out.Real(value);
}

void WriteJson(JsonWriter& out, const std::string& value) {
    out.String(value);
}

void WriteJson(JsonWriter& out, const DateTime& value) {
    out.String(value.ToIso());
}

}  // namespace horde

/// Turns the text of a cell into a value. Numbers always use "." as their decimal point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/io/Json.h"
#include "framework/Debug.h"

namespace horde::CSVConverter {

/// What is wrong with a cell that does not read as a 32-bit integer: its digits may be too many for one.
[[noreturn]] void FailInteger(std::string_view cell);

/// Stores a table cell in `field`: an empty cell is zero or empty, a text is taken as it stands, an enumeration is its
/// number, and the rest is JSON. A cell that is no T throws and leaves the field alone.
template <class T>
void ConvertToObject(std::string_view value, T& field) {
    if (value.empty()) {
        field = T{};
        return;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        field = value;
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        const std::optional<int> number = ParseInt(value);
        if (!number) FailInteger(value);
        field = static_cast<T>(*number);
    } else if constexpr (std::is_same_v<T, float>) {
        const std::optional<float> number = ParseFloat(value);
        if (!number) Fail("expected a number");
        field = *number;
    } else if constexpr (std::is_same_v<T, bool>) {
        // As JSON writes them, not as a spreadsheet does ("TRUE").
        const std::string_view flag = Trim(value);
        if (flag != "true" && flag != "false") Fail("a true/false column takes true or false");
        field = flag == "true";
    } else {
        field = FromJson<T>(value);
    }
}

/// Adds the double quotes that a JSON string lacks at either end. Escapes nothing.
std::string Quoted(std::string_view value);

/// Reads JSON; a text may leave out its quotes. A failure is logged and gives T's default.
template <class T>
T ConvertToObject(std::string_view value) {
    const std::string json = std::is_same_v<T, std::string> ? Quoted(value) : std::string(value);
    try {
        return json.empty() ? T{} : FromJson<T>(json);
    } catch (const Error& error) {
        Debug::LogError("ConvertToObject 出错:{}, {},{}", TypeName(typeid(T)), json, error.what());
        return T{};
    }
}

/// A flag in any case, with blanks around it: "True", " false".
bool ParseFlag(std::string_view text);

/// The values between the ";", skipping empty ones. One that is no T is an error.
template <class T>
std::vector<T> ConvertToArray(std::string_view value) {
    std::vector<T> values;
    for (const std::string_view piece : Split(value, ";")) {
        if (piece.empty()) continue;
        T element{};
        if constexpr (std::is_same_v<T, bool>) {
            element = ParseFlag(piece);
        } else {
            ConvertToObject(piece, element);
        }
        values.push_back(std::move(element));
    }
    return values;
}

/// The first line of a comma-separated text, and the lines after it. Lines end as in a table's text.
std::vector<std::string> SerializeCSVParameter(std::string_view text);
std::vector<std::vector<std::string>> SerializeCSVData(std::string_view text);

}  // namespace horde::CSVConverter

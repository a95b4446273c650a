/// Text helpers. Texts are UTF-8, and nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace horde {

inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// A map that can be searched with a string_view, without making a string.
template <class Value>
using NameMap = std::map<std::string, Value, std::less<>>;

/// Keeps empty parts: an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// The whole text must be the number, in range and finite. Blanks around it and a leading "+" are accepted.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// The shortest text that reads back as the same float, never with an exponent: "0.7", "3".
std::string FloatText(float value);

/// A byte that belongs to no valid sequence becomes U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ReplaceInvalidUtf8(std::string_view text);
/// Where the first byte that belongs to no valid sequence stands, if one does.
std::optional<size_t> FindInvalidUtf8(std::string_view text);
/// A text in UTF-16 that opens with its byte-order mark, in either byte order, as UTF-8 without the mark. None for a
/// text without that mark, and for one that is not whole UTF-16.
std::optional<std::string> FromMarkedUtf16(std::string_view bytes);
/// A short text as an editor or a script may save it: UTF-16 with its mark becomes UTF-8, and a byte-order mark and the
/// blanks around it go.
std::string WrittenText(std::string_view bytes);
/// The first `bytes` of a text, quoted and escaped for a log line, with "…" after it when the text goes on.
std::string QuotedStart(std::string_view text, size_t bytes);

}  // namespace horde

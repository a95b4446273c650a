/*
 * Cuts, parses and re-encodes text. Split, Trim and WithoutByteOrderMark return views into the
 * caller's bytes, which must outlive them, while the other text helpers build new strings. The
 * parsers answer bad input with an empty optional instead of throwing.
 */
#include "engine/core/Strings.h"

#include <charconv>

#include <fmt/format.h>
#include <utf8.h>

namespace horde {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails instead of reading
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Stopping before the end means trailing text, so "12x" is refused.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // An empty separator would be found at 0 forever; it is skipped, and the whole text becomes
    // the one part.
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    parts.push_back(text);
    return parts;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Empty before the first part, so `to` lands only between parts. An empty `from` changes
    // nothing.
    std::string_view glue;
    for (const std::string_view part : Split(text, from)) {
        result.append(glue).append(part);
        glue = to;
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<float> value = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are dropped here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // No range check is needed, since at most eight hex digits fit in 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without an alpha pair the colour is opaque: "#ff8000" becomes 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string FloatText(float value) {
    // Large enough for any float in fixed form: the largest has 39 digits, the smallest about 45
    // decimals.
    char buffer[64];
    return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

std::u32string ToCodePoints(std::string_view text) {
    // Repaired first because utf8to32 throws on invalid input.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

std::string ToUtf8(std::u32string_view codePoints) {
    return utf8::utf32to8(codePoints);
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    return utf8::replace_invalid(text);
}

std::optional<size_t> FindInvalidUtf8(std::string_view text) {
    const size_t at = utf8::find_invalid(text);
    if (at == std::string_view::npos) return std::nullopt;
    return at;
}

std::optional<std::string> FromMarkedUtf16(std::string_view bytes) {
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if ((!littleEndian && !bytes.starts_with("\xFE\xFF")) || bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units;
    for (size_t at = 2; at < bytes.size(); at += 2) {
        // Unsigned, or a byte from 0x80 up could be sign-extended and spoil the other half of the
        // unit. Little-endian 41 00 gives 0x0041.
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        units.push_back(static_cast<char16_t>(littleEndian ? first | second << 8 : first << 8 | second));
    }
    try {
        return utf8::utf16to8(units);
    } catch (const utf8::exception&) {
        return std::nullopt;  // a lone half of a surrogate pair
    }
}

std::string WrittenText(std::string_view bytes) {
    const std::optional<std::string> utf8 = FromMarkedUtf16(bytes);
    // The inner Trim uncovers a mark that stands behind blanks, and the outer one removes blanks
    // that followed it. Bytes that FromMarkedUtf16 refuses are used as they are.
    return std::string(Trim(WithoutByteOrderMark(Trim(utf8 ? *utf8 : bytes))));
}

std::string QuotedStart(std::string_view text, size_t bytes) {
    // Counted in bytes, so the cut can split a character; the {:?} format then escapes the broken
    // bytes.
    const std::string_view shown = text.substr(0, bytes);
    return fmt::format("{:?}{}", shown, shown.size() < text.size() ? "…" : "");
}

}  // namespace horde

#include "framework/StringEncrypt.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/io/Crypto.h"

namespace horde::StringEncrypt {
namespace {

// A digest of 16 bytes takes 16 digits when every byte is below 16, and 32 when none is.
constexpr size_t shortestDigest = 16;
constexpr size_t longestDigest = 32;

std::string WithoutLeadingZeros(std::string_view digest) {
    std::string text;
    for (const unsigned char byte : digest) text += fmt::format("{:x}", byte);
    return text;
}

}  // namespace

std::string PackDigest(std::string_view bytes) {
    return WithoutLeadingZeros(Md5(bytes));
}

std::optional<std::string> PackDigestNamedBy(std::string_view text) {
    const std::string whole = WrittenText(text);
    std::string_view written = whole;
    // The line of a digest tool: the digest, a blank, then a blank or a "*" (read as text or as bytes), and the name.
    if (const size_t blank = written.find(' '); blank != std::string_view::npos) {
        const std::string_view mode = written.substr(blank + 1, 1);
        if ((mode != " " && mode != "*") || written.size() < blank + 3) return std::nullopt;
        written = written.substr(0, blank);
    }
    if (written.size() < shortestDigest || written.size() > longestDigest) return std::nullopt;
    const std::string digits = ToLower(written);
    const auto isDigit = [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); };
    if (!std::ranges::all_of(digits, isDigit)) return std::nullopt;
    if (digits.size() < longestDigest) return digits;
    return WithoutLeadingZeros(FromHex(digits).value());
}

std::string GetFileMd5(const Path& filePath) {
    if (std::filesystem::exists(filePath)) return PackDigest(ReadBytes(filePath));
    fmt::print("Could not find file \"{}\"\n", filePath.string());
    return {};
}

std::string GetMD5(std::string_view source) {
    return ToHex(Md5(source));
}

}  // namespace horde::StringEncrypt

#include "framework/StringEncrypt.h"

#include <fmt/core.h>

#include "engine/io/Crypto.h"

namespace horde::StringEncrypt {

std::string PackDigest(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : Md5(bytes)) text += fmt::format("{:x}", byte);
    return text;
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

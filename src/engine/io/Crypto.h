/// Digests and signatures. Keys, signatures and digests are raw bytes in a std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace horde {

/// 16 bytes. Finds damage, but proves nothing about who wrote the bytes.
std::string Md5(std::string_view bytes);

/// Two lowercase digits for each byte.
std::string ToHex(std::string_view bytes);
/// None unless the text is pairs of hexadecimal digits.
std::optional<std::string> FromHex(std::string_view text);

namespace Ed25519 {

/// 32 bytes each.
struct KeyPair {
    std::string privateKey;
    std::string publicKey;
};

KeyPair MakeKeyPair();
/// Throws for a malformed key.
std::string PublicKeyOf(std::string_view privateKey);
/// 64 bytes. Throws for a malformed key.
std::string Sign(std::string_view privateKey, std::string_view message);
/// False for a malformed key or signature too.
bool Verify(std::string_view publicKey, std::string_view message, std::string_view signature);

}  // namespace Ed25519
}  // namespace horde

/*
 * Wraps OpenSSL's EVP calls for MD5 and Ed25519, and converts bytes to and from hex. Keys enter
 * and leave as raw 32-byte strings and live as OpenSSL objects only within one call, owned by
 * smart pointers. Failed OpenSSL calls go through Check, except that Verify answers false for a
 * key or signature it cannot use.
 */
#include "engine/io/Crypto.h"

#include <charconv>
#include <memory>

#include <openssl/evp.h>

#include "engine/core/Error.h"

namespace horde {
namespace {

constexpr size_t md5Size = 16;
constexpr size_t keySize = 32;
constexpr size_t signatureSize = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// `action` completes the message "cannot ...", so it is worded as a verb phrase.
void Check(bool succeeded, std::string_view action) {
    if (!succeeded) Fail("cannot {}", action);
}

Context MakeContext() {
    Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(context != nullptr, "make a signing context");
    return context;
}

// `get` is either the private or the public getter, which share one signature. `size` goes in as
// the room available, and both kinds of Ed25519 key fill all 32 bytes.
std::string Export(const Key& key, decltype(&EVP_PKEY_get_raw_public_key) get) {
    std::string bytes(keySize, 0);
    size_t size = bytes.size();
    Check(get(key.get(), Out(bytes), &size) == 1, "export a key");
    return bytes;
}

Key ImportPrivate(std::string_view privateKey) {
    // Must come before the import, which is told to read keySize bytes whatever the view holds.
    Check(privateKey.size() == keySize, "use a private key that is not 32 bytes long");
    Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, In(privateKey), keySize), EVP_PKEY_free);
    Check(key != nullptr, "read the private key");
    return key;
}

}  // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(md5Size, 0);
    Check(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr) == 1, "compute an MD5");
    return digest;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // As a signed char, a byte such as 0xff would be formatted as a negative number.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes(text.size() / 2, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        // Both characters must be consumed: "4g" stops after the 4 and is refused. Two digits
        // reach at most ff, so the byte cannot overflow.
        if (std::from_chars(pair, pair + 2, Out(bytes)[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

Ed25519::KeyPair Ed25519::MakeKeyPair() {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    Check(key != nullptr, "make a key pair");
    return {Export(key, EVP_PKEY_get_raw_private_key), Export(key, EVP_PKEY_get_raw_public_key)};
}

std::string Ed25519::PublicKeyOf(std::string_view privateKey) {
    return Export(ImportPrivate(privateKey), EVP_PKEY_get_raw_public_key);
}

std::string Ed25519::Sign(std::string_view privateKey, std::string_view message) {
    const Key key = ImportPrivate(privateKey);
    const Context context = MakeContext();
    // No digest is named because Ed25519 does its own hashing, and OpenSSL expects null here.
    Check(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1, "use the private key");

    std::string signature(signatureSize, 0);
    size_t size = signature.size();
    // Signs the whole message in one call, as plain Ed25519 has no piecewise update in OpenSSL.
    // `size` must hold the buffer's room beforehand.
    Check(EVP_DigestSign(context.get(), Out(signature), &size, In(message), message.size()) == 1, "sign");
    return signature;
}

bool Ed25519::Verify(std::string_view publicKey, std::string_view message, std::string_view signature) {
    // The lengths are tested first because the import below reads keySize bytes regardless of the
    // view's own size.
    if (publicKey.size() != keySize || signature.size() != signatureSize) return false;
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, In(publicKey), keySize), EVP_PKEY_free);
    const Context context = MakeContext();
    // The key may be null if OpenSSL refused the bytes, so it is tested before use. Comparing with
    // 1 matters: a mismatch gives 0, but other errors can give a negative number, which would
    // count as true.
    return key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), In(signature), signature.size(), In(message), message.size()) == 1;
}

}  // namespace horde

/// MD5 digests as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Files.h"

namespace horde::StringEncrypt {

/// The form in which the content server publishes a pack's digest: no byte has a leading zero.
std::string PackDigest(std::string_view bytes);
/// The pack digest that a digest text names, in the form above. The text may be written by hand: blanks and a
/// byte-order mark around it are ignored, letters may be capitals, and 32 digits are read two for every byte, as the
/// usual form writes them (and as this form does when no byte is below 16). It may be the whole line of a digest tool,
/// with the file's name after the digest, and in UTF-16 with its byte-order mark. None for a text of neither form.
std::optional<std::string> PackDigestNamedBy(std::string_view text);
/// The pack digest of a file; empty when there is no such file.
std::string GetFileMd5(const Path& filePath);

/// The usual form, always 32 digits.
std::string GetMD5(std::string_view source);

inline std::string MD5(std::string_view source) {
    return GetMD5(source);
}

}  // namespace horde::StringEncrypt

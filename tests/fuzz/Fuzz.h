/// What each fuzz target defines, and what they share. scripts/fuzz builds and runs them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/io/Files.h"

namespace horde::fuzz {

/// Sound inputs to start from.
std::vector<std::string> Seeds(const Path& content);
/// Hands the input to the reader. An Error is the reader's refusal; any other exception is a finding.
void Read(std::string_view input);

/// Ends the run with a finding unless `holds`.
void Check(bool holds, std::string_view what);
/// A file in memory that holds the bytes until the next call.
Path AsFile(std::string_view bytes);

/// Whatever a reader has accepted must be written as a text that reads back, and is then written the same.
/// `rewrite` reads a text and writes it again.
void CheckRoundTrip(const std::string& written, const auto& rewrite) {
    try {
        Check(rewrite(written) == written, "the text changes when it is read and written again");
    } catch (const Error& refusal) {
        Check(false, refusal.what());
    }
}

}  // namespace horde::fuzz

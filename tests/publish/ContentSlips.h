/// Slips in a copy of the shipped content, and what the build must say of each: the pieces that the tests of the
/// publisher's checks share.
#pragma once

#include <functional>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "framework/Debug.h"
#include "support/HeadlessEngine.h"

namespace horde {

/// Publishing makes an engine of its own for the content that it checks, and writes no log, as the publisher does.
class Publishing : public testing::Test {
protected:
    void SetUp() override { Debug::level = LogLevel::Exception; }
};

/// content/, copied so that a test may break it.
struct ContentCopy {
    ContentCopy() { std::filesystem::copy(CheckoutContent(), path(), std::filesystem::copy_options::recursive); }

    const Path& path() const { return folder.path; }

    /// Replaces the first `from` of the file by `to`.
    void Edit(const char* file, std::string_view from, std::string_view to) const {
        std::string text = ReadText(path() / file);
        const size_t at = text.find(from);
        ASSERT_NE(at, text.npos) << file << " holds no " << from;
        ReplaceFile(path() / file, text.replace(at, from.size(), to));
    }

    /// Keeps the head of a table and its rows but the one of that key.
    void RemoveRow(const char* file, std::string_view key) const {
        std::string text = ReadText(path() / file);
        const size_t at = text.find(fmt::format("\n{}\t", key));
        ASSERT_NE(at, text.npos) << file << " has no row " << key;
        ReplaceFile(path() / file, text.erase(at, text.find('\n', at + 1) - at));
    }

    /// Adds a copy of the row of that key at the end of the table, with each `key` in it made `newKey`.
    void CopyRow(const char* file, std::string_view key, std::string_view newKey) const {
        std::string text = ReadText(path() / file);
        const size_t at = text.find(fmt::format("\n{}\t", key));
        ASSERT_NE(at, text.npos) << file << " has no row " << key;
        std::string row = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
        for (size_t found = row.find(key); found != row.npos; found = row.find(key, found + newKey.size())) {
            row.replace(found, key.size(), newKey);
        }
        if (!text.ends_with('\n')) text += '\n';
        ReplaceFile(path() / file, text + row + '\n');
    }

    void KeepHead(const char* file) const {
        const std::string text = ReadText(path() / file);
        ReplaceFile(path() / file, text.substr(0, text.find('\n') + 1));
    }

    void KeepHalf(const char* file) const {
        const std::string text = ReadText(path() / file);
        ReplaceFile(path() / file, text.substr(0, text.size() / 2));
    }

    /// Takes the last column out of a table, head and rows.
    void RemoveLastColumn(const char* file) const {
        const std::string source = ReadText(path() / file);
        std::string text;
        for (const std::string_view line : Split(Trim(source), "\n")) {
            text.append(line.substr(0, line.rfind('\t'))).append("\n");
        }
        ReplaceFile(path() / file, text);
    }

    TemporaryFolder folder;
};

/// One slip made in a copy of the content, and the start of what the build says of it.
struct ContentSlip {
    std::function<void(const ContentCopy&)> make;
    std::string message;  // after the copy's folder
};

/// Publishes each slip's copy over an earlier pack: each must be refused with its message, and leave no pack.
void ExpectEachRefused(std::span<const ContentSlip> slips);

}  // namespace horde

/*
 * Breaks copies of the monster table, in one header name or in every cell, and checks that the
 * refusal to publish stays short. Each broken copy goes through RefusalOf; the text that comes
 * back is searched for the cause and for the words that fold its repeats, then measured with
 * LinesOf.
 */
#include <fmt/ranges.h>

#include "engine/core/Strings.h"
#include "engine/io/Crypto.h"
#include "publish/ContentSlips.h"
#include "publish/Pack.h"
#include "support/FailureOf.h"

namespace horde {
namespace {

// Each call publishes to a folder of its own with a fresh key, so no refusal depends on an earlier
// one. Content that is accepted gives "no failure", which the searches in the test then miss.
std::string RefusalOf(const ContentCopy& content) {
    const TemporaryFolder server;
    return FailureOf([&] { PublishPack(content.path(), "code", Ed25519::MakeKeyPair().privateKey, server.path); });
}

// Trimmed first, so that a closing line break adds no line: "a\nb\n" counts as 2.
size_t LinesOf(std::string_view text) {
    return Split(Trim(text), "\n").size();
}

/// A table of which every cell is in quotes, as a spreadsheet may write it.
void QuoteEachCell(const ContentCopy& content, const char* file) {
    const std::string source = ReadText(content.path() / file);
    std::string text;
    for (const std::string_view line : Split(Trim(source), "\n")) {
        std::vector<std::string> cells;
        for (const std::string_view cell : Split(Trim(line), "\t")) cells.push_back(fmt::format("\"{}\"", cell));
        text += fmt::format("{}\n", fmt::join(cells, "\t"));
    }
    ReplaceFile(content.path() / file, text);
}

TEST_F(Publishing, TheLinesThatFollowFromOneCauseAreToldAsACountAfterTheFirst) {
    const ContentCopy misspelt;
    misspelt.Edit("tables/MonsterConfig.tsv", "Size/size", "Size/sie");
    const std::string headRefusal = RefusalOf(misspelt);
    EXPECT_NE(headRefusal.find("MonsterConfig.tsv, line 1, column sie: the rows have no such field"), headRefusal.npos)
        << headRefusal;
    EXPECT_NE(headRefusal.find("MonsterConfig.tsv, line 1: no column size"), headRefusal.npos) << headRefusal;
    EXPECT_NE(headRefusal.find("its monster is unknown or has no size"), headRefusal.npos) << headRefusal;
    EXPECT_NE(headRefusal.find("more like it"), headRefusal.npos) << headRefusal;
    // One misspelt header name also upsets the checks that need a monster's size, and the limit
    // keeps their lines from piling up.
    EXPECT_LE(LinesOf(headRefusal), 16u) << headRefusal;

    const ContentCopy quoted;
    QuoteEachCell(quoted, "tables/MonsterConfig.tsv");
    const std::string quotedRefusal = RefusalOf(quoted);
    EXPECT_NE(quotedRefusal.find("MonsterConfig.tsv"), quotedRefusal.npos) << quotedRefusal;
    EXPECT_NE(quotedRefusal.find("more like it"), quotedRefusal.npos) << quotedRefusal;
    EXPECT_LE(LinesOf(quotedRefusal), 80u) << quotedRefusal;
}

}  // namespace
}  // namespace horde

/*
 * Turns a folder of tab-separated tables and a module into a signed pack and its digest.
 * PublishPack reads the tables, has the whole content checked, and only then lets MakePack convert
 * each table with TableText, sign the module and join the entries. SourceLine walks a source as
 * TableText does, to lead from a line of the converted text back to the designer's own line.
 * Failures are thrown, so nothing after them is written.
 */
#include "publish/Pack.h"

#include <fmt/ranges.h>

#include "data/text/ExcelConverter.h"
#include "engine/core/Error.h"
#include "engine/io/Crypto.h"
#include "framework/PackUtil.h"
#include "framework/StringEncrypt.h"
#include "framework/app/GameApp.h"
#include "publish/Output.h"
#include "publish/check/ContentCheck.h"

namespace horde {
namespace {

/// With the game's own reader: a head that it refuses would stop the start of every player who downloads the pack.
size_t CountColumns(std::string_view name, int line, std::string_view head) {
    try {
        return ExcelConverter::SerializeExcelHead(head).size();
    } catch (const Error& error) {
        Fail("{}, line {}: {}", name, line, error.what());
    }
}

/// A line that the game's form leaves out.
bool IsBlank(std::string_view line) {
    return Trim(line).empty();
}

}  // namespace

TableSources ReadTables(const Path& folder) {
    TableSources tables;
    for (const Path& file : std::filesystem::directory_iterator(folder)) {
        // The table's name is the file's without its extension: Hero.tsv gives "Hero", which
        // MakePack stores as "Hero.txt".
        if (file.extension() == ".tsv") tables[file.stem()] = ReadText(file);
    }
    return tables;
}

std::string TableText(std::string_view name, std::string_view source) {
    constexpr std::string_view separator = ExcelConverter::SEPARATOR;
    std::string text;
    size_t columns = 0;
    int number = 0;
    for (std::string_view line : Split(source, "\n")) {
        // Counted before blank lines are skipped, so that errors give the line as an editor shows
        // it.
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (IsBlank(line)) continue;

        const std::vector<std::string_view> cells = Split(line, "\t");
        const std::string converted = ReplaceAll(line, "\t", separator);
        // Splitting the converted line again must give the same cells. This also finds a separator
        // that forms across a border: the cells "x|*" and "y" join to "x|*|*|y", which splits into
        // "x" and "*|y".
        if (line.find('\r') != line.npos || Split(converted, separator) != cells) {
            Fail("{}, line {}: a cell holds a line break or \"{}\"", name, number, separator);
        }
        // The text is empty only until the first line is kept, so that line is the head and sets
        // the width for all rows. A row may have fewer cells, but not more.
        if (text.empty()) columns = CountColumns(name, number, converted);
        if (cells.size() > columns) {
            Fail("{}, line {}: {} cells under a head of {}", name, number, cells.size(), columns);
        }
        // The line break goes before each line but the first, so the text does not end with one.
        text.append(text.empty() ? "" : "\r\n").append(converted);
    }
    if (text.empty()) Fail("{} has no head line", name);
    return text;
}

int SourceLine(std::string_view source, int textLine) {
    int number = 0, kept = 0;
    for (const std::string_view line : Split(source, "\n")) {
        ++number;
        if (!IsBlank(line) && ++kept == textLine) return number;
    }
    return textLine;
}

std::string MakePack(const TableSources& tables, std::string_view module, std::string_view privateKey) {
    PackUtil::Entries entries;
    for (const auto& [name, source] : tables) entries.Set(name + ".txt", TableText(name, source));
    entries.Set(std::string(GameApp::moduleEntry), std::string(module));
    entries.Set(std::string(GameApp::signatureEntry), Ed25519::Sign(privateKey, module));
    return PackUtil::write(entries);
}

void PublishPack(const Path& content, std::string_view module, std::string_view privateKey, const Path& folder) {
    // The digest first: a server that still held it would announce a pack that is no longer there.
    for (const std::string_view name : {GameApp::remoteDigest, GameApp::remotePack})
        std::filesystem::remove(folder / name);

    const TableSources tables = ReadTables(content / "tables");
    // Checked before MakePack, because TableText throws at the first fault it meets, while this
    // gathers the problems of all the tables into one refusal.
    if (const std::vector<std::string> problems = ContentProblems(content, tables); !problems.empty()) {
        Fail("no pack was made, for the game would stop on this content:\n  {}", fmt::join(Folded(problems), "\n  "));
    }
    const std::string pack = MakePack(tables, module, privateKey);
    WriteOutput(folder / GameApp::remotePack, pack);
    // Written last, so that if writing the pack fails, no digest announces it.
    WriteOutput(folder / GameApp::remoteDigest, StringEncrypt::PackDigest(pack));
}

}  // namespace horde

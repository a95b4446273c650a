/*
 * Gives a build program its main, its file writing and its shortened error lists. RunCommand
 * matches the words of the command line against a table of commands, and turns what a command
 * throws into a line on stderr and exit code 1. Folded reduces each message to a pattern with
 * KindOf and groups the messages by it, so how a message is worded decides what is folded
 * together.
 */
#include "publish/Output.h"

#include <algorithm>
#include <cstdio>
#include <regex>

#include <fmt/core.h>

namespace horde {

void WriteOutput(const Path& file, std::string_view bytes, FileAccess access) {
    // A bare file name has an empty parent path; made absolute, it has the current folder as its
    // parent.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    ReplaceFile(file, bytes, access);
}

namespace {

/// The line with what changes from one row to the next made the same: the row's key, the line, values in quotes
/// and numbers.
std::string KindOf(const std::string& line) {
    static const std::regex row(R"(\b(row|line|record|monster) [^ ,:]+)");
    static const std::regex quoted(R"("[^"]*")");
    static const std::regex number(R"(-?\b[0-9][0-9.]*\b)");
    // `a.tsv row 12, column hp: "x" is over 99.5` becomes `a.tsv row _, column hp: "" is over #`.
    // The digit in a name such as Boss2 stays, as no word boundary comes before it.
    std::string kind = std::regex_replace(line, row, "$1 _");
    kind = std::regex_replace(kind, quoted, "\"\"");
    return std::regex_replace(kind, number, "#");
}

}  // namespace

std::vector<std::string> Folded(const std::vector<std::string>& lines) {
    std::vector<std::string> kinds;
    std::vector<size_t> firsts;  // of each kind, in `lines`
    std::vector<size_t> counts;
    for (size_t index = 0; index < lines.size(); ++index) {
        std::string kind = KindOf(lines[index]);
        const auto known = std::ranges::find(kinds, kind);
        if (known != kinds.end()) {
            ++counts[static_cast<size_t>(known - kinds.begin())];
            continue;
        }
        kinds.push_back(std::move(kind));
        firsts.push_back(index);
        // Counts only the repeats, so a kind met once gets no second line, and three alike give
        // "and 2 more like it".
        counts.push_back(0);
    }
    std::vector<std::string> folded;
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        folded.push_back(lines[firsts[kind]]);
        if (counts[kind]) {
            folded.push_back(fmt::format("  and {} more like it", counts[kind]));
        }
    }
    return folded;
}

int RunCommand(std::string_view program, std::string_view usage, std::span<const Command> commands, int count,
               char** arguments) {
    const Words words(arguments + 1, arguments + count);
    const auto command = std::ranges::find_if(commands, [&](const Command& command) {
        // The size is compared first, so words[0] exists when it is read. A wrong number of
        // operands matches nothing and prints the usage.
        return words.size() == command.operands + 1 && words[0] == command.name;
    });
    if (command == commands.end()) {
        fmt::print(stderr, "{}", usage);
        return 1;
    }
    try {
        command->run(words);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program, failure.what());
        return 1;
    }
}

}  // namespace horde

/// What the build's programs have in common: how they write what they make, and how they take their commands.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Files.h"

namespace horde {

/// Writes a file of the build's output, and the folders above it.
void WriteOutput(const Path& file, std::string_view bytes, FileAccess access = FileAccess::Everyone);

/// The lines of a refusal as a designer reads them: a line of the same kind as an earlier one, the same message of
/// another row, line or value of the same file and column, is not told again but counted beside that first one. One
/// cause, such as a misspelt head, is then a line or two, however many rows follow from it.
std::vector<std::string> Folded(const std::vector<std::string>& lines);

/// The words of a command line after the program's name. The first is the command's.
using Words = std::vector<std::string>;

struct Command {
    std::string_view name;
    size_t operands;  // the words that follow the name
    void (*run)(const Words& words);
};

/// The body of a build program's main: runs the command that the words after the program's name give. Prints `usage`
/// when they give none, and what the command threw when it fails. Answers the exit code.
int RunCommand(std::string_view program, std::string_view usage, std::span<const Command> commands, int count,
               char** arguments);

}  // namespace horde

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

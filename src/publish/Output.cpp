#include "publish/Output.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

namespace horde {

void WriteOutput(const Path& file, std::string_view bytes, FileAccess access) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    ReplaceFile(file, bytes, access);
}

int RunCommand(std::string_view program, std::string_view usage, std::span<const Command> commands, int count,
               char** arguments) {
    const Words words(arguments + 1, arguments + count);
    const auto command = std::ranges::find_if(commands, [&](const Command& command) {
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

#include <csignal>
#include <cstdlib>

#include "desktop/Launcher.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace horde {
namespace {

constexpr int usageError = 2;

constexpr std::string_view usage = R"(usage: ./run [--verbose] [--help]

Starts the game. The mouse is the finger.

  --verbose  print every message, not only warnings and exceptions
  --help     print this text

Saves, the log and the downloaded pack are in $XDG_DATA_HOME/horde (~/.local/share/horde).
A settings.json there points the game at real servers; docs/desktop.md describes it.
)";

/// Empty unless the variable holds an absolute path.
Path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? value : "";
}

Path MakeDataFolder() {
    Path base = PathFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = PathFromEnvironment("HOME") / ".local/share";
    if (base.is_relative()) Fail("no data folder: neither XDG_DATA_HOME nor HOME is set");
    std::filesystem::create_directories(base / "horde");
    return base / "horde";
}

void PrintMessages(bool verbose) {
    LogStream().Add([verbose](const LogMessage& message) {
        if (!verbose && message.kind != LogKind::Warning && message.kind != LogKind::Exception) return;
        const char* label = message.kind == LogKind::Exception ? "exception: "
                            : message.kind == LogKind::Warning ? "warning: "
                                                               : "";
        const std::string place = message.stack.empty() ? "" : " (in " + message.stack + ")";
        std::fputs(fmt::format("{}{}{}\n", label, message.condition, place).c_str(), stderr);
    });
}

int Main(const std::vector<std::string_view>& arguments) {
    bool verbose = false;
    for (const std::string_view argument : arguments) {
        if (argument == "--verbose") {
            verbose = true;
        } else if (argument == "--help") {
            fmt::print("{}", usage);
            return EXIT_SUCCESS;
        } else {
            fmt::print(stderr, "horde: unknown argument \"{}\"\n{}", argument, usage);
            return usageError;
        }
    }

    std::signal(SIGPIPE, SIG_IGN);  // a server that hangs up is a failed request, not the end of the game
    PrintMessages(verbose);
    const Path buildFolder = HORDE_BUILD_DIR;
    Launcher({HORDE_CONTENT_DIR, buildFolder / "streaming", MakeDataFolder()}, buildFolder / "server").Run("Loading");
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace horde

#ifdef __SANITIZE_ADDRESS__
/// The graphics drivers leak as they are unloaded. Our own leaks are found by the headless tests.
extern "C" int __lsan_is_turned_off() {
    return 1;
}
#endif

int main(int count, char** arguments) {
    try {
        return horde::Main({arguments + 1, arguments + count});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "horde: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

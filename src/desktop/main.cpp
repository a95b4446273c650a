#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "desktop/DataFolderLock.h"
#include "desktop/Launcher.h"
#include "desktop/StartRefused.h"
#include "desktop/window/MessageWindow.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/PackUtil.h"
#include "framework/app/GameApp.h"
#include "tools/curtain/CurtainPreview.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {
namespace {

constexpr int usageError = 2;

/// What `./run NAME` opens.
struct Command {
    std::string_view name;
    std::string_view summary;
    std::string_view scene;
    glm::ivec2 windowSize = Window::portrait;
    /// What the help calls its one argument, if it takes one.
    std::string_view argument = {};
    /// Runs once the engine is up, before the scene is loaded. Throws for an argument that will not do.
    void (*prepare)(std::string_view argument) = nullptr;
    /// Runs once the scene is loaded, before the first frame. Throws when the tool cannot start.
    void (*open)() = nullptr;
};

Path PackFolder() {
    return Path(HORDE_BUILD_DIR) / "server";
}

/// The editor needs the design tables without the game's start, so the build's own pack stands in for a download.
void OpenEditor() {
    ReplaceFile(PackUtil::StoredPack(), ReadBytes(PackFolder() / GameApp::remotePack));
    UIMonsterEditor::Instance().Open();
}

/// The first is the default.
constexpr Command commands[] = {
    {"game", "play the game (the default)", "Loading"},
    {"editor", "edit the monsters' skill groups", UIMonsterEditor::sceneName, {1920, 1080}, {}, nullptr, OpenEditor},
    {"curtain", "play one bullet curtain", "CurtainPreview", Window::portrait, "ID", CurtainPreview::Choose},
    {"formation", "watch the spawn group that content/scenes/FormationPreview.json describes", "FormationPreview"},
    {"demo", "a test scene for the keys", "Demo"},
    {"animator", "a test scene for an animator that runs backward", "Test3"},
};

std::string Usage() {
    std::string text = "usage: ./run [--verbose] [--help] [COMMAND]\n\n";
    text += "The mouse is the finger. WASD and the arrow keys steer too, and Esc pauses.\n\n";
    for (const Command& command : commands) {
        text += fmt::format("  {:<15}{}\n", fmt::format("{} {}", command.name, command.argument), command.summary);
    }
    return text + R"(
  --verbose      print every message, not only warnings, errors and exceptions
  --help         print this text

Saves, the log and the downloaded pack are in $XDG_DATA_HOME/horde (~/.local/share/horde).
A settings.json there points the game at real servers; docs/desktop.md describes it.
)";
}

int RefuseArguments(std::string_view reason) {
    fmt::print(stderr, "horde: {}\n{}", reason, Usage());
    return usageError;
}

/// Empty unless the variable holds an absolute path.
Path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? value : "";
}

/// What stands in the way of a folder that cannot be made: a link to nothing or a file on its path, if that is it.
std::string WhyNoFolder(const Path& folder, const std::error_code& failure) {
    namespace fs = std::filesystem;
    Path place;
    for (const Path& part : folder) {
        place /= part;
        std::error_code ignored;
        const fs::file_status status = fs::symlink_status(place, ignored);
        if (fs::is_symlink(status) && !fs::exists(place, ignored)) {
            return fmt::format("{} is a link to {}, which does not exist", place.string(),
                               fs::read_symlink(place, ignored).string());
        }
        if (!fs::exists(place, ignored)) break;
        if (!fs::is_directory(place, ignored)) return fmt::format("{} is a file, not a folder", place.string());
    }
    return failure.message();
}

Path MakeDataFolder() {
    Path base = PathFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = PathFromEnvironment("HOME") / ".local/share";
    if (base.is_relative()) throw StartRefused("no data folder: neither XDG_DATA_HOME nor HOME is set to a folder");
    const Path folder = base / "horde";
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        throw StartRefused(
            fmt::format("cannot make the data folder {}: {}", folder.string(), WhyNoFolder(folder, failure)));
    }
    return folder;
}

/// The game plays from the pack that it has stored, so a folder that holds none must be able to take one. One that
/// holds a pack goes on read-only, without its log, analytics and saves.
void RefuseAFolderThatCannotTakeThePack(const Path& folder) {
    if (access(folder.c_str(), W_OK) == 0) return;
    const int failure = errno;
    if (std::filesystem::exists(PackUtil::StoredPack(folder))) return;
    throw StartRefused(
        fmt::format("the data folder {} cannot be written ({}), and the game must store the content "
                    "that it downloads there before it can play. This one ends.",
                    folder.string(), std::strerror(failure)));
}

void PrintMessages(bool verbose) {
    LogStream().Add([verbose](const LogMessage& message) {
        if (!verbose && message.kind == LogKind::Info) return;
        const char* label = message.kind == LogKind::Exception ? "exception: "
                            : message.kind == LogKind::Error   ? "error: "
                            : message.kind == LogKind::Warning ? "warning: "
                                                               : "";
        const std::string place = message.stack.empty() ? "" : " (in " + message.stack + ")";
        std::fputs(fmt::format("{}{}{}\n", label, message.condition, place).c_str(), stderr);
    });
}

void Launch(const Command& command, std::string_view argument) {
    std::signal(SIGPIPE, SIG_IGN);  // a server that hangs up is a failed request, not the end of the game
    const Folders folders{HORDE_CONTENT_DIR, Path(HORDE_BUILD_DIR) / "streaming", MakeDataFolder()};
    RefuseAFolderThatCannotTakeThePack(folders.persistent);
    // Before anything writes to the folder, so that a second game leaves it as it is.
    const DataFolderLock lock(folders.persistent);
    if (lock.Held()) RemoveLeftTemporaryFiles(folders.persistent);
    Launcher launcher(folders, PackFolder(), command.windowSize);
    if (command.prepare) command.prepare(argument);
    Scene::Current().Load(command.scene);
    if (command.open) command.open();
    launcher.Run();
}

int Main(std::vector<std::string_view> words) {
    const bool verbose = std::erase(words, "--verbose") > 0;
    if (std::erase(words, "--help") > 0) {
        fmt::print("{}", Usage());
        return EXIT_SUCCESS;
    }
    if (words.empty()) words.push_back(commands[0].name);

    const Command* command = std::ranges::find(commands, words[0], &Command::name);
    if (command == std::end(commands)) return RefuseArguments(fmt::format("unknown argument \"{}\"", words[0]));
    const size_t wordCount = command->argument.empty() ? 1 : 2;
    if (words.size() < wordCount) return RefuseArguments(fmt::format("{} needs its {}", words[0], command->argument));
    if (words.size() > wordCount) return RefuseArguments(fmt::format("unknown argument \"{}\"", words[wordCount]));

    PrintMessages(verbose);
    Launch(*command, wordCount > 1 ? words[1] : "");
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
    } catch (const horde::StartRefused& refusal) {
        fmt::print(stderr, "horde: {}\n", refusal.what());
        horde::ShowMessageWindow(refusal.what());
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "horde: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}

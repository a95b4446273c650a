// What each of the publishing steps is made again for, read from the build's own graph: a step runs again when any
// file that it is made from, followed back to the sources, has changed since it last ran.
#include <set>

#include <gtest/gtest.h>

#include "desktop/ChildProcess.h"
#include "engine/core/Strings.h"
#include "support/HeadlessEngine.h"

namespace horde {
namespace {

const Path buildFolder = HORDE_BUILD_DIR;
constexpr std::array gameFolders{"framework", "data", "ui", "battle", "weapons", "monsters", "tools", "hotupdate"};

/// The files and targets that `outputs` are made from, at any depth. Inputs that only order the steps are left out:
/// ninja waits for them, but does not run a step again when they change.
std::set<std::string> MadeFrom(std::vector<std::string> outputs) {
    const TemporaryFolder folder;
    std::set<std::string> found;
    while (!outputs.empty()) {
        std::vector<std::string> command{HORDE_NINJA, "-C", buildFolder, "-t", "query"};
        command.insert(command.end(), outputs.begin(), outputs.end());
        ChildProcess ninja(command, folder.path / "query.txt");
        if (ninja.Wait() != 0) Fail("ninja could not tell: {}", ninja.Output());
        outputs.clear();

        const std::string answer = ninja.Output();
        bool inInputs = false;
        for (std::string_view line : Split(answer, "\n")) {
            const std::string_view word = Trim(line);
            if (!line.starts_with("    ")) {
                inInputs = word.starts_with("input:");
            } else if (inInputs && !word.starts_with("||")) {
                const std::string input(Trim(word.starts_with("|") ? word.substr(1) : word));
                if (found.insert(input).second) outputs.push_back(input);
            }
        }
    }
    return found;
}

bool HasFile(const std::set<std::string>& files, std::string_view ending) {
    return std::ranges::any_of(files, [&](const std::string& file) { return file.ends_with(ending); });
}

bool HasGameCode(const std::set<std::string>& files) {
    return std::ranges::any_of(files, [](const std::string& file) {
        return std::ranges::any_of(gameFolders, [&](std::string_view folder) {
            return file.find(fmt::format("/src/{}/", folder)) != file.npos ||
                   file.find(fmt::format("/horde_{}.dir/", folder)) != file.npos;
        });
    });
}

TEST(BuildGraph, AnEditOfTheGamesCodeMakesThePackAgainButNoSoundAndNoSupplement) {
    std::vector<std::string> sounds;
    std::ranges::copy_if(MadeFrom({"publish"}), std::back_inserter(sounds),
                         [](const std::string& file) { return file.ends_with(".wav"); });
    ASSERT_FALSE(sounds.empty());
    const std::set<std::string> makers = MadeFrom(sounds);
    for (const std::string& sound : sounds) {
        EXPECT_TRUE(HasFile(makers, fmt::format("/content/sounds/{}.json", Path(sound).stem().string()))) << sound;
    }
    EXPECT_TRUE(HasFile(makers, "/src/publish/Synth.cpp"));
    EXPECT_FALSE(HasGameCode(makers));
    EXPECT_FALSE(HasGameCode(MadeFrom({buildFolder / "streaming/Game.dll.bytes"})));

    // The pack is made only of content that the game's own code has checked, so that code is rightly among its makers.
    const std::set<std::string> pack = MadeFrom({buildFolder / "server/Lua.pack"});
    EXPECT_TRUE(HasGameCode(pack));
    EXPECT_FALSE(HasFile(pack, "/src/publish/Synth.cpp"));
    for (const char* file : {"/content/text/Barrage.txt", "/content/Resources/MonsterSkill/skillGroup.json",
                             "/content/tables", "HotUpdate.so", "publisher"}) {
        EXPECT_TRUE(HasFile(pack, file)) << file;
    }
}

}  // namespace
}  // namespace horde

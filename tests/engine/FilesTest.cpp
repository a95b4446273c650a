/*
 * Checks how files are replaced, copied and cleaned up after an interrupted replacement, on a real
 * temporary folder that belongs to the running test. Leave writes a file with a chosen age, the
 * function under test then works on the folder, and Held reads a result back. Held gives nullopt
 * for a missing file, so that a missing file and an empty one stay apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/io/Files.h"
#include "support/HeadlessEngine.h"

namespace horde {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    Path At(std::string_view name) const { return folder.path / name; }
    void Leave(std::string_view name, std::string_view bytes, int minutesAgo = 0) const {
        fs::create_directories(At(name).parent_path());
        AppendToFile(At(name), bytes);
        // Set after the write, since writing would move the time to now again.
        fs::last_write_time(At(name), fs::file_time_type::clock::now() - std::chrono::minutes(minutesAgo));
    }
    std::optional<std::string> Held(std::string_view name) const {
        return fs::exists(At(name)) ? std::optional(ReadBytes(At(name))) : std::nullopt;
    }

    TemporaryFolder folder;
};

TEST_F(Files, ALeftTemporaryFileGoesUnlessItIsTheOnlyWholeCopyOfItsFile) {
    ReplaceFile(At("kept.json"), R"({"old":1})");
    Leave("kept.json.11.tmp", R"({"new":1})");
    // gone.json itself does not exist, so one of its two leftovers takes its place: the one
    // written 1 minute ago, not the one from 5 minutes ago.
    Leave("gone.json.12.tmp", R"({"older":1})", 5);
    Leave("gone.json.13.tmp", R"({"newest":1})", 1);
    Leave("Metadata/below.json.14.tmp", "[1,2]");
    // This leftover ends inside a string, and the next one parses but holds just null. Neither
    // counts as a whole copy, so both go and no file appears.
    Leave("cut.json.15.tmp", R"({"cut)");
    Leave("nothing.json.16.tmp", "null");
    Leave("pack.dat.17.tmp", R"({"not":"json's"})");
    // Names that no replacement gives.
    const char* others[] = {".18.tmp", "notes.tmp", "save.json.x1.tmp", "save.json..tmp", "save.json.19.tmp.old"};
    for (const char* other : others) Leave(other, "{}");

    RemoveLeftTemporaryFiles(folder.path);

    EXPECT_EQ(Held("kept.json"), R"({"old":1})");
    EXPECT_EQ(Held("gone.json"), R"({"newest":1})");
    EXPECT_EQ(Held("Metadata/below.json"), "[1,2]");
    for (const char* absent : {"cut.json", "nothing.json", "pack.dat"}) EXPECT_EQ(Held(absent), std::nullopt) << absent;
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path)) {
        if (entry.path().extension() == ".tmp" || entry.path().extension() == ".old") {
            left.push_back(entry.path().lexically_relative(folder.path).string());
        }
    }
    // The directory iterator promises no order, so both lists are sorted before they are compared.
    std::ranges::sort(left);
    std::vector<std::string> expected(std::begin(others), std::end(others));
    std::ranges::sort(expected);
    EXPECT_EQ(left, expected);
}

TEST_F(Files, AKeptCopyHoldsTheBytesOfItsFileAfterTheFileIsReplaced) {
    ReplaceFile(At("save.json"), "first");
    KeepCopy(At("save.json"), At("save.json.copy"));
    EXPECT_EQ(Held("save.json"), "first");
    EXPECT_EQ(Held("save.json.copy"), "first");

    ReplaceFile(At("save.json"), "second");
    EXPECT_EQ(Held("save.json.copy"), "first");
    // A second copy to a taken name throws and leaves the bytes of the first copy alone.
    EXPECT_THROW(KeepCopy(At("save.json"), At("save.json.copy")), Error);
    EXPECT_EQ(Held("save.json.copy"), "first");
    EXPECT_THROW(KeepCopy(At("none"), At("none.copy")), Error);
}

}  // namespace
}  // namespace horde

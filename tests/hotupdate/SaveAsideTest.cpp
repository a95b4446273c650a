// A save that the game cannot wholly use is copied aside: once, and never by taking away the only whole file.
#include <unistd.h>

#include "data/ItemId.h"
#include "data/records/ItemData.h"
#include "data/records/PlayerData.h"
#include "engine/io/Json.h"
#include "engine/ui/Text.h"
#include "framework/app/GameApp.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/DataManager.h"
#include "support/GameFixture.h"

namespace horde {
namespace {

namespace fs = std::filesystem;

constexpr const char* player = R"({"playerName":"Ada","playGameCnt":3})";
constexpr const char* items = R"({"Data":{"Base":{"10001":4242}}})";
constexpr const char* laterRecord = R"({"pets":[3,5]})";

class SaveAside : public GameFixture {
protected:
    Path Save() const { return dataFolder.path / "save.json"; }
    Path Copy(int number) const { return dataFolder.path / fmt::format("save.json.unreadable-{}", number); }

    /// The copies set aside and the temporary files left, by name.
    std::vector<std::string> Beside() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder.path)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("save.json.")) names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    static OrderedMap<std::string, std::string> Stored(const Path& file) {
        return FromJson<OrderedMap<std::string, std::string>>(ReadText(file));
    }
    static std::string SaveText(const char* item, const char* playerRecord = player) {
        OrderedMap<std::string, std::string> save;
        save.Set("PlayerData", playerRecord);
        save.Set("ItemData", item);
        save.Set("PetData", laterRecord);
        return ToJson(save);
    }
    size_t Said(std::string_view line) const { return Split(ReadText(dataFolder.path / "log.txt"), line).size() - 1; }

    /// The line over the windows, when it shows.
    static std::optional<std::string> Tip() {
        Node& tip = GameApp::Instance().windowCanvas->Get("Windows/WindowLayers/Tip");
        if (!tip.ActiveInHierarchy()) return std::nullopt;
        return tip.Get("Text").GetComponent<Text>().text;
    }

    /// A start in a process of its own, as the player starts the game again, that `check`s what it finds.
    [[noreturn]] void StartAndQuit(const std::function<void()>& check) {
        Boot();
        check();
        engine.Quit();
        _exit(0);
    }
};

TEST_F(SaveAside, ThatHoldsARecordOfALaterVersionIsSetAsideOnceAndTheRecordIsKept) {
    ReplaceFile(Save(), SaveText(items));
    const std::string first = ReadBytes(Save());
    ASSERT_EXIT(StartAndQuit([] {
                    const std::optional<std::string> tip = Tip();
                    if (tip.value_or("").find("save.json.unreadable-1") == std::string::npos) Fail("no tip");
                }),
                testing::ExitedWithCode(0), "");
    ASSERT_EXIT(StartAndQuit([] {
                    if (Tip()) Fail("a tip again: {}", *Tip());
                }),
                testing::ExitedWithCode(0), "");
    Boot();
    engine.Quit();

    EXPECT_EQ(Beside(), std::vector<std::string>{"save.json.unreadable-1"});
    EXPECT_EQ(ReadBytes(Copy(1)), first);
    EXPECT_EQ(Stored(Save()).Get("PetData"), laterRecord);
    EXPECT_EQ(Saved<ItemData>().Count(ItemId::Coin), 4242);
    EXPECT_EQ(Saved<PlayerData>().PlayerName(), "Ada");
    EXPECT_EQ(Said("PetData: this version knows no record"), 1u);
}

TEST_F(SaveAside, StaysWhereItIsUntilTheWriteThatReplacesItIsWhole) {
    SetSavedRecord("PlayerData", player);
    SetSavedRecord("ItemData", items);
    Boot();
    const std::string before = ReadBytes(Save());
    Saved<PlayerData>().SetPlayerName("Bea");
    Module::Data().SetSaveAside("holds a battle that cannot be resumed (for the test)");

    EXPECT_EQ(ReadBytes(Save()), before);
    EXPECT_EQ(ReadBytes(Copy(1)), before);
    EXPECT_NE(Tip().value_or("").find("save.json.unreadable-1"), std::string::npos) << Tip().value_or("");
    RunFor(DataManager::saveInterval + 0.1f);
    EXPECT_EQ(ReadBytes(Copy(1)), before);
    EXPECT_EQ(FromJson<PlayerInfo>(Stored(Save()).Get("PlayerData")).playerName, "Bea");
    EXPECT_EQ(Beside(), std::vector<std::string>{"save.json.unreadable-1"});
}

/// What a start that was killed as it set the save aside, or before the write after it, may leave.
struct Left {
    const char* name;
    bool save;              // save.json is there, as it was found; save.json.unreadable-1 holds it too
    const char* temporary;  // save.json.4321.tmp, if any
    int coins;              // that the next start reads
    const char* playerRecord = player;
};

void PrintTo(const Left& left, std::ostream* out) {
    *out << left.name;
}

class KilledWhileSettingAside : public SaveAside, public testing::WithParamInterface<Left> {};

TEST_P(KilledWhileSettingAside, LosesNothingOfTheSave) {
    const Left& left = GetParam();
    const std::string found = SaveText(items, left.playerRecord);
    if (left.save) ReplaceFile(Save(), found);
    ReplaceFile(Copy(1), found);
    if (left.temporary) ReplaceFile(dataFolder.path / "save.json.4321.tmp", left.temporary);
    RemoveLeftTemporaryFiles(dataFolder.path);  // as the launcher does, once it holds the folder
    Boot();
    engine.Quit();

    EXPECT_EQ(Saved<ItemData>().Count(ItemId::Coin), left.coins);
    EXPECT_EQ(Saved<PlayerData>().PlayerName(), "Ada");
    EXPECT_EQ(Stored(Save()).Get("PetData"), laterRecord);
    EXPECT_EQ(Beside(), std::vector<std::string>{"save.json.unreadable-1"});
    EXPECT_EQ(ReadBytes(Copy(1)), found);
}

const std::string written = [] {
    OrderedMap<std::string, std::string> save;
    save.Set("PlayerData", player);
    save.Set("ItemData", R"({"Data":{"Base":{"10001":4243}}})");
    save.Set("PetData", laterRecord);
    return ToJson(save);
}();

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledWhileSettingAside,
    testing::Values(
        Left{"AfterTheCopy", true, nullptr, 4242},
        // Set aside for a member that the next write drops: the copy made already is taken for the one to make.
        Left{"AfterTheCopyOfASaveWithAMemberThatThisVersionDoesNotKnow", true, nullptr, 4242,
             R"({"playerName":"Ada","playGameCnt":3,"friends":[7]})"},
        Left{"AsItWroteTheNewSave", true, R"({"PlayerData":"{\"player)", 4242},
        Left{"BeforeTheNewSaveTookItsName", true, written.c_str(), 4242},
        // As a version that moved the save away to set it aside left it: the written save is the only whole one.
        Left{"AfterTheSaveWasMovedAway", false, written.c_str(), 4243}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace horde

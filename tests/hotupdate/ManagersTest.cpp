/*
 * Boots the game in a test fixture, drives its managers through AppContext and Module, and checks
 * the records, pools, sounds, save file and log they leave behind. The first tests boot in SetUp
 * and act on a running game. The later ones first plant table rows, saved records or a whole save
 * file and then call Boot, because what they test happens while the game starts. The save tests
 * usually end with Quit, which writes the file, and then read back the save, the copy set aside
 * and the log. Tests that need a battle scene also call AwaitSwitch after entering or resuming
 * one.
 */
#include "battle/GameContext.h"
#include "battle/level/LevelManager.h"
#include "data/ConfigManager.h"
#include "data/ItemId.h"
#include "data/records/ChallengeData.h"
#include "data/records/ChapterData.h"
#include "data/records/EquipData.h"
#include "data/records/ItemData.h"
#include "data/records/LevelData.h"
#include "data/records/TutorialData.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/scene/Template.h"
#include "engine/sound/AudioSource.h"
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/Entry.h"
#include "framework/MyIntList.h"
#include "framework/managers/MainAssetManager.h"
#include "framework/managers/MainAudioManager.h"
#include "framework/managers/MainChallengeManager.h"
#include "framework/managers/MainDataManager.h"
#include "framework/managers/MainEquipManager.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainGameChallengeManager.h"
#include "framework/managers/MainOfflineManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "framework/managers/MainPoolManager.h"
#include "framework/managers/MainSceneSwitchManager.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/DataManager.h"
#include "hotupdate/managers/EquipManager.h"
#include "support/GameFixture.h"

namespace horde {
namespace {

namespace fs = std::filesystem;

// Boots before the test body runs, so these tests find every manager ready. A test that must
// prepare tables or a save first needs a fixture without this SetUp.
class ModuleManagers : public GameFixture {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(ModuleManagers, AnEventReachesOnlyItsOwnIdAndArgumentTypes) {
    MainEventManager& events = AppContext::Event();
    std::string heard;
    // GameWarn and int match the first dispatch, so this listener adds "int1 ". The float listener
    // has the right id but the wrong argument type, and the PlayerHurt listener the right type but
    // the wrong id.
    events.On<int>(GameEvent::GameWarn, [&](int value) { heard += fmt::format("int{} ", value); });
    events.On<float>(GameEvent::GameWarn, [&](float) { heard += "float "; });
    events.On<int>(GameEvent::PlayerHurt, [&](int) { heard += "other "; });
    const ListenerId removed = events.On<int>(GameEvent::GameWarn, [&](int) { heard += "removed "; });
    // Takes the listeners away while Dispatch is still going through them. The "late" listener,
    // registered after this one, must then stay silent even in the dispatch under way, and the
    // second dispatch must find nobody, so "int2 " is not added.
    events.On<int>(GameEvent::GameWarn, [&](int) { events.OffAll(GameEvent::GameWarn); });
    events.On<int>(GameEvent::GameWarn, [&](int) { heard += "late "; });
    events.Off(GameEvent::GameWarn, removed);

    events.Dispatch(GameEvent::GameWarn, 1);
    events.Dispatch(GameEvent::GameWarn, 2);
    EXPECT_EQ(heard, "int1 ");
}

TEST_F(ModuleManagers, PlainObjectsAreReusedByTypeAndNeverHandedOutTwice) {
    MainPoolManager& pool = AppContext::Pool();
    Routine* first = pool.Alloc<Routine>();
    first->loop = true;
    pool.Release(first);
    // An object already in the pool is refused, as is one that the pool did not hand out.
    // Otherwise two later callers could be given the same object.
    EXPECT_THROW(pool.Release(first), Error);
    Routine foreign;
    EXPECT_THROW(pool.Release(&foreign), Error);

    // The cast brings both pointers to the common base, so that they can be compared. A list must
    // not receive the memory of a released Routine, although one is waiting in the pool.
    EXPECT_NE(static_cast<IPool*>(pool.Alloc<MyIntList>()), first);
    EXPECT_EQ(pool.Alloc<Routine>(), first);
    // The flag was set before the release, so reading false here shows that a reused object comes
    // back reset. The next Alloc must yield another object, as this one is in use again.
    EXPECT_FALSE(first->loop);
    EXPECT_NE(pool.Alloc<Routine>(), first);
}

TEST_F(ModuleManagers, ASceneObjectComesBackFromItsPoolWithNothingRunning) {
    MainAssetManager& assets = AppContext::Asset();
    // The two failures differ: a name without a template gives null, which a caller can test for,
    // while WindowLayers throws.
    EXPECT_EQ(assets.GetGameObject("NoSuchTemplate"), nullptr);
    EXPECT_THROW(assets.GetGameObject("WindowLayers"), Error);

    Entry& marker = Require(assets.GetGameObject("MonsterWarnning"), "marker");
    // The handle tells whether the node still exists, and the token whether its current activity
    // does. Release ends the activity but keeps the node, merely inactive, so work bound to the
    // token stops while the object waits for reuse.
    const Handle<Node> node = &marker.GetNode();
    const LifeToken activity = marker.Activity();
    assets.Release("MonsterWarnning", marker);
    EXPECT_FALSE(activity.Alive());
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_THROW(assets.Release("MonsterWarnning", marker), Error);

    // The pool gives back the very same object, active and under its old name. A second release in
    // between would have thrown, so one release answers one hand-out.
    EXPECT_EQ(assets.GetGameObject("MonsterWarnning"), &marker);
    EXPECT_TRUE(node->ActiveInHierarchy());
    EXPECT_EQ(node->Name(), "MonsterWarnning");

    // The marker is in use again, so this request needs a second object. It goes back to the pool,
    // which leaves one object in use and one waiting when the scene is cleared.
    Entry& spare = Require(assets.GetGameObject("MonsterWarnning"), "marker");
    const Handle<Entry> spareHandle = &spare;
    assets.Release("MonsterWarnning", spare);
    assets.ClearScene("Game");
    // The handles are checked after a frame has passed. Both must then be empty: clearing the
    // scene destroys the object in use as well as the pooled one, and the next request has to
    // build a new one.
    Step();
    EXPECT_FALSE(node);
    EXPECT_FALSE(spareHandle);
    EXPECT_NE(assets.GetGameObject("MonsterWarnning"), nullptr);
}

/// Counts its pool's hooks, as an ice pillar takes its obstacle away in Release.
struct Counted final : Entry {
    void Alloc() override { ++allocs; }
    void Release() override { ++releases; }
    int allocs = 0;
    int releases = 0;
};

TEST_F(ModuleManagers, AnObjectsOwnHooksRunAsItLeavesAndReentersItsPool) {
    MainAssetManager& assets = AppContext::Asset();
    // This object is built by hand and not fetched with GetGameObject, so its Alloc hook has not
    // run when it first enters the pool. That is why releases is 1 while allocs is still 0.
    Counted& counted = InstantiateText("Counted", "{}").Add<Counted>();
    assets.Release("Counted", counted);
    EXPECT_EQ(counted.releases, 1);
    EXPECT_EQ(counted.allocs, 0);

    EXPECT_EQ(assets.GetGameObject("Counted"), &counted);
    EXPECT_EQ(counted.allocs, 1);
    // An object from the pool comes without a parent, so the caller has to place it in the scene.
    EXPECT_EQ(counted.GetNode().Parent(), nullptr);
    assets.Release("Counted", counted);
    EXPECT_EQ(counted.releases, 2);
}

TEST_F(ModuleManagers, ASoundArrivesOnALaterFrameEvenWhenAskedForEarlyInOne) {
    int askedIn = 0;
    int arrivedIn = 0;
    // The request is made from inside a routine, early in a frame, where an answer could still
    // arrive within that same frame. The test demands exactly the next frame instead. A missing
    // clip would record -1 and fail the comparison.
    AppContext::Routine().FrameOnce(1, [&] {
        askedIn = Clock::FrameCount();
        AppContext::Asset().GetAudio("click",
                                     [&](const AudioClip* clip) { arrivedIn = clip ? Clock::FrameCount() : -1; });
    });
    // Leaves enough frames for the routine to run and for the answer to follow it.
    Step(3);
    EXPECT_EQ(arrivedIn, askedIn + 1);
}

TEST_F(ModuleManagers, ThePreloadAndAMissingWindowAreAnsweredOnceOnALaterFrame) {
    MainAssetManager& assets = AppContext::Asset();
    std::vector<int> preloaded;
    std::vector<std::pair<int, Entry*>> windows;
    const int asked = Clock::FrameCount();
    assets.Preload("Preload", [&] { preloaded.push_back(Clock::FrameCount()); });
    assets.LoadUI("NoSuchWindow", [&](Entry* window) { windows.emplace_back(Clock::FrameCount(), window); });
    // Neither callback may run inside the call that registers it, so a caller can finish its own
    // setup before the answer comes.
    EXPECT_TRUE(preloaded.empty());
    EXPECT_TRUE(windows.empty());

    Step(3);
    // Collecting the answers in vectors shows a repeated callback as a size of 2. The missing
    // window is still answered, with null, so a caller waiting for it is not left hanging.
    ASSERT_EQ(preloaded.size(), 1u);
    EXPECT_GT(preloaded[0], asked);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_GT(windows[0].first, asked);
    EXPECT_EQ(windows[0].second, nullptr);
}

TEST_F(ModuleManagers, WhatTheTablesOrTheArtLackIsNull) {
    constexpr int unknown = 7;
    const Sprite* sprites[2] = {};
    for (const auto& [name, answer] : {std::pair{"Bullet_1", &sprites[0]}, std::pair{"NoSuchSprite", &sprites[1]}}) {
        // The lambda copies the pointer to the array slot, not the loop variable. The results are
        // read without a Step in between, so an atlas answers before LoadAtlas returns, unlike a
        // sound or a window.
        AppContext::Asset().LoadAtlas("GamePlay", name, "", [answer](const Sprite* sprite) { *answer = sprite; });
    }
    EXPECT_EQ(sprites[0], Resources::Find<Sprite>("GamePlay/Bullet_1"));
    EXPECT_NE(sprites[0], nullptr);
    EXPECT_EQ(sprites[1], nullptr);

    EXPECT_EQ(AppContext::Data().GetMonsterSkillGroups(unknown), nullptr);
    EXPECT_EQ(AppContext::Equip().GetEquipCfg(unknown), nullptr);
    EXPECT_EQ(AppContext::Equip().GetEquipSkillCfg(unknown), nullptr);
    EXPECT_EQ(AppContext::Player().GetItemCfg(unknown), nullptr);
    // An empty slot reads as -1, not as 0 or null, and this holds for slots 1 to 6 on a first
    // start.
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(AppContext::Equip().GetWearEquipId(slot), -1) << slot;
}

TEST_F(ModuleManagers, RewardsTasksAndChallengeWinsLandInTheRecords) {
    int refreshes = 0;
    AppContext::Event().On(GameEvent::RefreshMoney, [&] { ++refreshes; });
    const int coins = AppContext::Player().GetItemCount(ItemId::Coin);
    // The last argument decides whether RefreshMoney is dispatched, not whether the goods are
    // added. The 5 coins raise no event and the 7 raise one, yet the count grows by 5 + 7 = 12.
    AppContext::Data().AddGoodsItem(ItemId::Coin, 5, EGoodsAddType::Common, false);
    EXPECT_EQ(refreshes, 0);
    AppContext::Data().AddGoodsItem(ItemId::Coin, 7, EGoodsAddType::Common, true);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(AppContext::Player().GetItemCount(ItemId::Coin), coins + 12);

    AppContext::Challenge().AddTaskCnt(EChallenge::KillMonsters, 5);
    AppContext::Challenge().AddTaskCnt(EChallenge::KillMonsters, 7);
    EXPECT_EQ(Saved<ChallengeData>().GetTaskPro(EnumValue(EChallenge::KillMonsters)), 12);

    const LevelConfigData& reached = *AppContext::Config().GetLevelCfgById(AppContext::Chapter().ChapterId());
    // Without this check the next comparison could pass with both sides at zero. The offline gold
    // speed is that of the level the player has reached.
    EXPECT_GT(reached.speciespatrol, 0);
    EXPECT_EQ(AppContext::Offline().GetGoldSpeed(true), reached.speciespatrol);

    // The scene loads at the next tick, which this test never runs.
    constexpr int challenge = 301001;
    // Wins the same challenge twice. The count must stay 1 after the second pass, as it counts
    // challenges won and not victories.
    for (int win = 0; win < 2; ++win) {
        AppContext::Chapter().EnterGame(EEnterGameType::Challenge, challenge, false);
        AppContext::Chapter().ChapterComplete(false);
        EXPECT_EQ(AppContext::GameChallenge().GetMainChallengeWinCnt(), 1) << win;
    }
}

TEST_F(ModuleManagers, OnlyAPieceOfTheSlotCanBeWorn) {
    EquipManager& equipment = Module::Equip();
    // With nothing worn, these are the bare values of the player.
    EXPECT_EQ(equipment.GetHp(), 100);
    EXPECT_EQ(equipment.GetAttack(), 10);
    constexpr int dagger = 5010701;
    // WearEquip throws both for a piece that belongs to another slot and for an id without a row,
    // such as 7. The same dagger is then accepted in the weapon slot, so the first refusal was
    // about the slot.
    EXPECT_THROW(equipment.WearEquip(EquipManager::skillSlot, dagger), Error);
    EXPECT_THROW(equipment.WearEquip(EquipManager::weaponSlot, 7), Error);
    equipment.WearEquip(EquipManager::weaponSlot, dagger);
    EXPECT_EQ(equipment.GetWearEquipId(EquipManager::weaponSlot), dagger);
}

TEST_F(ModuleManagers, TheTwoSwitchesActOnWhatIsPlaying) {
    Lifetime humming;
    MainAudioManager::Instance().PlayLoop(ESoundConfig::Warning, humming);
    // A sound arrives on a later frame, so the loop needs these frames before there is a source to
    // look at.
    Step(2);
    MainPlayerManager& player = AppContext::Player();
    // Starts with off, so that turning the switch on has to bring back a loop that was already
    // playing, not just start new ones.
    for (const bool on : {false, true}) {
        player.SetBSound(on);
        EXPECT_EQ(MainAudioManager::Instance().GetAudio(0)->source->IsPlaying(), on);
    }
    // Ends the warning loop first, so that what is left in the port's list of loops follows the
    // music switch: none when off, some when on.
    humming.End();
    for (const bool on : {false, true}) {
        player.SetBMusic(on);
        EXPECT_EQ(ports.sound.loops.empty(), !on);
    }
}

using Talents = GameFixture;

TEST_F(Talents, AddUpOverTheStepsTakenOnEachOfTheTwoTracks) {
    // The table is replaced before Boot. Step n gives n Strength, and each step gives 25 on the
    // special track.
    ClearTable("EvolutionConfig");
    for (const char* id : {"1", "2", "3"}) {
        AddRow("EvolutionConfig", {{"id", id},
                                   {"attribute", "70101"},
                                   {"attributeVal", id},
                                   {"specialAtt", "70203"},
                                   {"specialAttVal", "25"}});
    }
    // Two steps taken on the first track add up to 1 + 2 = 3 Strength. One step on the special
    // track gives 25, which reads as 0.25 with a second argument of 100. Life has no row, so it
    // stays 0.
    SetSavedRecord("EvolutionData", R"({"talentIndex":2,"talentSpecialIndex":1})");
    Boot();
    EXPECT_EQ(AppContext::Player().GetTalentAtt(EEvolutionAtt::Strength, 1), 3);
    EXPECT_EQ(AppContext::Player().GetTalentAtt(EEvolutionAtt::MoveSpeed, 100), 0.25f);
    EXPECT_EQ(AppContext::Player().GetTalentAtt(EEvolutionAtt::Life, 1), 0);
}

// Has no SetUp that boots, so a test can first put its own save in place.
class Saving : public GameFixture {
protected:
    // The save is a map from record name to a string that itself holds JSON. Reading a field
    // therefore takes two parses: this one yields the inner text, and StoredName parses that text
    // in turn.
    static std::string Stored(std::string_view record) {
        return FromJson<OrderedMap<std::string, std::string>>(ReadText(DataManager::SaveFile())).Get(record);
    }
    static std::string StoredName() { return FromJson<PlayerInfo>(Stored("PlayerData")).playerName; }
    // Changes the record in memory. The file follows on one of the occasions that the tests below
    // provoke.
    static void Rename(std::string name) { Saved<PlayerData>().SetPlayerName(std::move(name)); }
    std::string LogText() const { return ReadText(dataFolder.path / "log.txt"); }
};

TEST_F(Saving, EachOccasionWritesAFileThatOnlyItsOwnerCanRead) {
    Boot();
    // Each occasion renames the player to its own name, so a file left by an earlier occasion
    // cannot satisfy the check. Quit has to come last because it ends the engine the others need.
    // The extra 0.1 carries the clock past the end of the interval.
    const std::pair<std::string, Callback> occasions[] = {
        {"soon", [&] { RunFor(DataManager::saveInterval + 0.1f); }},
        {"forced", [&] { Saved<LevelData>().Save(true), Step(); }},
        {"paused", [&] { engine.Suspend(true); }},
        {"quit", [&] { engine.Quit(); }},
    };
    for (const auto& [name, occasion] : occasions) {
        Rename(name);
        occasion();
        EXPECT_EQ(StoredName(), name);
    }
    EXPECT_NE(FromJson<PlayerInfo>(Stored("PlayerData")).lastGameTime, DateTime());
    // Compares the whole set of permissions, so a read bit for the group or for others would fail
    // as well.
    EXPECT_EQ(fs::status(DataManager::SaveFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Saving, AFailedWriteIsSaidOnceAndTriedAgainWithoutAFurtherChange) {
    Boot();
    fs::remove(DataManager::SaveFile());
    // A directory with something in it now stands at the path of the save, so writing the file
    // there fails.
    fs::create_directories(DataManager::SaveFile() / "in the way");
    Rename("kept");
    RunFor(3.5f * DataManager::saveInterval);
    // Three intervals pass and the write keeps failing, but the log must mention it once.
    // Splitting on a text that occurs once gives 2 pieces.
    EXPECT_EQ(Split(LogText(), "Cannot save").size(), 2u);

    // Nothing is renamed after the obstacle is gone. The name reaches the file only if the failed
    // change was still marked as unsaved.
    fs::remove_all(DataManager::SaveFile());
    RunFor(DataManager::saveInterval + 0.1f);
    EXPECT_EQ(StoredName(), "kept");
}

TEST_F(Saving, OneBadRecordCostsOnlyItself) {
    SetSavedRecord("PlayerData", R"({"playerName":"Ada","playGameCnt":3})");
    // Data should be an object, so this record cannot be read. It falls back to a first start with
    // 1000 coins, while the player's name survives and the record with the unknown name is written
    // back word for word.
    SetSavedRecord("ItemData", R"({"Data":7})");
    SetSavedRecord("FromALaterVersion", "{}");
    Boot();
    engine.Quit();
    EXPECT_EQ(StoredName(), "Ada");
    EXPECT_EQ(Stored("FromALaterVersion"), "{}");
    EXPECT_EQ(Saved<ItemData>().Count(ItemId::Coin), 1000);
    EXPECT_TRUE(fs::exists(dataFolder.path / "save.json.unreadable-1"));
}

TEST_F(Saving, ARecordKeptAsTheWrongKindOfValueCostsOnlyItself) {
    // Three records hold a number, an object and a null where a string of JSON belongs. The other
    // three are well formed and must come through unharmed.
    const std::string save = R"({"PlayerData":"{\"playerName\":\"Ada\"}","EquipData":7,)"
                             R"("ItemData":"{\"Data\":{\"Base\":{\"10001\":4242}}}","ChapterData":{"chapter":2},)"
                             R"("TutorialData":null,"FromALaterVersion":"{}"})";
    ReplaceFile(DataManager::SaveFile(), save);
    Boot();
    engine.Quit();

    EXPECT_EQ(Saved<ItemData>().Count(ItemId::Coin), 4242);
    EXPECT_EQ(StoredName(), "Ada");
    EXPECT_EQ(Stored("FromALaterVersion"), "{}");
    // Builds the text of a new record of the given type. The expectations thus follow the records'
    // own defaults and need no change when those do.
    const auto firstRunText = [](auto fresh) {
        fresh.Load("");
        return fresh.GetJsonStr();
    };
    EXPECT_EQ(Stored("EquipData"), firstRunText(EquipData()));
    EXPECT_EQ(Stored("ChapterData"), firstRunText(ChapterData()));
    EXPECT_EQ(Stored("TutorialData"), firstRunText(TutorialData()));
    EXPECT_EQ(ReadBytes(dataFolder.path / "save.json.unreadable-1"), save);
    const std::string log = LogText();
    const size_t said = log.find("The save cannot be read");
    ASSERT_NE(said, std::string::npos);
    // Cuts the one warning out of the log, from its first words to the end of its line, so that
    // all three record names must stand in that same warning.
    const std::string warning = log.substr(said, log.find('\n', said) - said);
    for (const char* record : {"EquipData", "ChapterData", "TutorialData"}) {
        EXPECT_NE(warning.find(record), std::string::npos) << warning;
    }
}

/// A member that this version has no field for: a name that one flipped bit has changed, or a later version's.
TEST_F(Saving, AMemberThatThisVersionDoesNotKnowSetsTheSaveAsideBeforeItIsDropped) {
    // The extra members sit beside good ones in the same records. The good ones must still load:
    // an unknown member costs neither its record nor its neighbours.
    const std::string save = R"({"PlayerData":"{\"playerName\":\"Ada\",\"friends\":[7]}",)"
                             R"("ChapterData":"{\"chapterId\":201002,\"bepRecordDic\":{\"201001\":95}}",)"
                             R"("ItemData":"{\"Data\":{\"Base\":{\"10001\":4242}}}"})";
    ReplaceFile(DataManager::SaveFile(), save);
    Boot();
    engine.Quit();

    EXPECT_EQ(ReadBytes(dataFolder.path / "save.json.unreadable-1"), save);
    EXPECT_EQ(StoredName(), "Ada");
    EXPECT_EQ(Saved<ChapterData>().ChapterId(), 201002);
    EXPECT_TRUE(Saved<ChapterData>().BestRecordDic().empty());
    EXPECT_EQ(Saved<ItemData>().Count(ItemId::Coin), 4242);
    // The rewritten save no longer has the member, so the copy set aside is the one place where
    // its value 95 survives. This is why the copy must be made before the first write.
    EXPECT_EQ(Stored("ChapterData").find("bepRecordDic"), std::string::npos);
    const std::string log = LogText();
    for (const char* said : {"PlayerData: this version knows no member friends",
                             "ChapterData: this version knows no member bepRecordDic", "save.json.unreadable-1"}) {
        EXPECT_NE(log.find(said), std::string::npos) << said;
    }
}

/// A record's own name that one flipped bit has changed: the record starts afresh, and the player has a copy.
TEST_F(Saving, ARecordThatThisVersionDoesNotKnowByItsNameSetsTheSaveAside) {
    const std::string save = R"({"PlayerData":"{\"playerName\":\"Ada\"}",)"
                             R"("ItemDbta":"{\"Data\":{\"Base\":{\"10001\":4242}}}"})";
    ReplaceFile(DataManager::SaveFile(), save);
    Boot();
    engine.Quit();

    EXPECT_EQ(ReadBytes(dataFolder.path / "save.json.unreadable-1"), save);
    EXPECT_EQ(StoredName(), "Ada");
    EXPECT_EQ(Saved<ItemData>().Count(ItemId::Coin), 1000);
    // The unknown record is also carried through the new save unchanged, although the coins in
    // play start again at 1000.
    EXPECT_EQ(Stored("ItemDbta"), R"({"Data":{"Base":{"10001":4242}}})");
    const std::string log = LogText();
    // Two pieces mean that the line was logged once. The last piece holds what follows it, where
    // the name of the copy must appear.
    const std::vector<std::string_view> said = Split(log, "ItemDbta: this version knows no record");
    EXPECT_EQ(said.size(), 2u);
    EXPECT_NE(said.back().find("save.json.unreadable-1"), std::string::npos);
}

/// A sound save of three records, and one byte of it changed: where, to what, and the record that it may cost.
struct Damage {
    const char* name;
    std::string_view near;  // the first place in the save that holds this text
    size_t offset;          // from there
    char byte;
    std::string_view costs;  // the record that may start afresh, if any
};

// GoogleTest finds this overload through the namespace of Damage, so it must stay beside the
// struct. A failure then shows the name of the case and not the raw bytes of its fields.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedSave : public Saving, public testing::WithParamInterface<Damage> {
protected:
    // Each record carries one telling number: 3, 4242 and 201002. A test can thus see for each of
    // them whether it was kept or started afresh.
    static constexpr std::string_view sound = R"({"PlayerData":"{\"playerName\":\"Ada\",\"playGameCnt\":3}",)"
                                              R"("ItemData":"{\"Data\":{\"Base\":{\"10001\":4242}}}",)"
                                              R"("ChapterData":"{\"chapterId\":201002}"})";

    /// Boots on the damaged save, and checks that it was set aside as it stood.
    void BootOn(const Damage& damage) {
        damaged = sound;
        const size_t at = damaged.find(damage.near);
        // A text that is not found would give npos, and the next line would then write outside the
        // string.
        ASSERT_NE(at, std::string::npos) << damage.near;
        damaged[at + damage.offset] = damage.byte;
        ReplaceFile(DataManager::SaveFile(), damaged);
        Boot();
        engine.Quit();
        EXPECT_EQ(ReadBytes(dataFolder.path / "save.json.unreadable-1"), damaged);
    }

    std::string damaged;
};

TEST_F(DamagedSave, AByteThatIsNotUtf8InTheNameCostsOnlyThatByte) {
    // Passes its damage directly, since GetParam is not available in a TEST_F. Offset 1 from "Ada"
    // is the d, which becomes the byte FF.
    BootOn({"NotUtf8InTheName", "Ada", 1, '\xFF', ""});
    // The bad byte is replaced by U+FFFD and the rest of the name stays. The escape takes exactly
    // four hex digits, so the final a is a letter of the name.
    EXPECT_EQ(StoredName(), "A\uFFFDa");
    EXPECT_EQ(Saved<PlayerData>().PlayGameCnt(), 3);
    EXPECT_EQ(Saved<ItemData>().Count(ItemId::Coin), 4242);
    EXPECT_EQ(Saved<ChapterData>().Data().chapterId, 201002);
}

TEST_P(DamagedSave, CostsAtMostTheRecordThatItHits) {
    const Damage& damage = GetParam();
    BootOn(damage);
    // Skips the check of the record that may be lost; the other two must keep their exact values.
    // A case that names no record has to pass all three checks.
    if (damage.costs != "PlayerData") {
        EXPECT_EQ(Saved<PlayerData>().PlayGameCnt(), 3);
    }
    if (damage.costs != "ItemData") {
        EXPECT_EQ(Saved<ItemData>().Count(ItemId::Coin), 4242);
    }
    if (damage.costs != "ChapterData") {
        EXPECT_EQ(Saved<ChapterData>().Data().chapterId, 201002);
    }
}

// The offsets count from the start of the text searched for. "ChapterData" has 11 letters, so
// offset 11 is the quote that closes the key; offset 3 after three braces is the quote that ends
// the ItemData string. With a quote gone, a string runs on to the next quote, into the
// neighbouring record, which must be recovered all the same. A control byte in the name costs the
// whole PlayerData record, whereas the byte FF at the same place costs one character.
INSTANTIATE_TEST_SUITE_P(Bytes, DamagedSave,
                         testing::Values(Damage{"NotUtf8InTheCoins", "4242", 1, '\xFF', "ItemData"},
                                         Damage{"NotUtf8InAKey", "ChapterData", 3, '\xFF', "ChapterData"},
                                         Damage{"InTheBackslashOfAnEscapedQuote", R"(\"playGameCnt)", 0, 'x',
                                                "PlayerData"},
                                         Damage{"InTheQuoteThatEndsARecord", R"(}}}")", 3, 'x', "ItemData"},
                                         Damage{"InTheQuoteThatEndsAKey", R"(ChapterData")", 11, 'x', "ChapterData"},
                                         Damage{"InTheCommaBetweenTwoRecords", R"(","ItemData)", 1, ';', ""},
                                         Damage{"InTheBraceThatOpensTheFile", "{", 0, '[', ""},
                                         Damage{"AControlByteInARecord", "Ada", 1, '\x01', "PlayerData"}),
                         [](const auto& info) { return std::string(info.param.name); });

class UnreadableSave : public Saving, public testing::WithParamInterface<const char*> {};

TEST_P(UnreadableSave, IsSetAsideAndNeverOverwritten) {
    ReplaceFile(DataManager::SaveFile(), GetParam());
    // The first name for a copy is already taken. The new copy must go to number 2 and leave the
    // earlier file as it is.
    ReplaceFile(dataFolder.path / "save.json.unreadable-1", "an earlier one");
    Boot();
    Rename("afresh");
    engine.Quit();

    EXPECT_EQ(StoredName(), "afresh");
    EXPECT_EQ(ReadBytes(dataFolder.path / "save.json.unreadable-1"), "an earlier one");
    EXPECT_EQ(ReadBytes(dataFolder.path / "save.json.unreadable-2"), GetParam());
    EXPECT_NE(LogText().find("save.json.unreadable-2"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Texts, UnreadableSave, testing::Values("", "null", R"({"PlayerData":"{\"pla)"));

/// The scene loads at the next tick, which these tests never run.
class Chapters : public GameFixture {
protected:
    static constexpr int first = 201001;
    static constexpr int second = 201002;

    void SetUp() override {
        ClearTable("LevelConfig");
        // Each on the curve of the sample content, so that a saved battle may be taken up there.
        AddRow("LevelConfig", {{"id", "201001"}, {"lvType", "0"}, {"levelupType", "1"}});
        // Stands between the two chapters in the table, with another lvType. Winning 201001 must
        // open 201002, so this row has to be passed over.
        AddRow("LevelConfig", {{"id", "401001"}, {"lvType", "2"}, {"levelupType", "1"}});
        AddRow("LevelConfig", {{"id", "201002"}, {"lvType", "0"}, {"levelupType", "1"}});
        SetSavedRecord("PlayerData", R"({"playGameCnt":1,"lastPlayLevel":201002})");
        // Together with the last level played, this makes a battle on 201002, in wave 3, that can
        // be resumed.
        SetSavedRecord("LevelData", R"({"nowWave":3,"allSkill":{"301010100":[1,0]}})");
        Boot();
    }
};

TEST_F(Chapters, ASavedBattleResumesOnlyAsTheSameKindOnTheSameLevel) {
    ChapterManager& chapters = Module::Chapter();
    // An unknown level is refused before anything is lost: the saved battle can still be resumed
    // on the next line.
    EXPECT_THROW(chapters.EnterGame(EEnterGameType::Common, 7, false), Error);
    chapters.ResumeBattle(false);
    EXPECT_EQ(chapters.BattleLvId(), second);
    EXPECT_TRUE(chapters.HasSavedBattle());

    // The level is the same but the kind differs, which is enough to discard the saved battle. The
    // wave drops from 3 to 0.
    chapters.EnterGame(EEnterGameType::Challenge, second, false);
    EXPECT_FALSE(chapters.HasSavedBattle());
    EXPECT_EQ(Saved<LevelData>().Data().nowWave, 0);
}

TEST_F(Chapters, OnlyWinningTheChapterReachedOpensTheNext) {
    // Each row gives the kind, the level and the chapter expected afterwards, and the rows build
    // on one another. Another kind of battle changes nothing, even on the id of the chapter
    // reached. Winning 201001 opens 201002, winning it again does nothing more, and winning the
    // last chapter leaves it in place.
    const std::tuple<EEnterGameType, int, int> wins[] = {
        {EEnterGameType::DailyGold, -1, first},   {EEnterGameType::Challenge, first, first},
        {EEnterGameType::Common, first, second},  {EEnterGameType::Common, first, second},
        {EEnterGameType::Common, second, second},
    };
    for (const auto& [type, level, reached] : wins) {
        AppContext::Chapter().EnterGame(type, level, false);
        AppContext::Chapter().ChapterComplete(false);
        EXPECT_EQ(AppContext::Chapter().ChapterId(), reached);
    }
}

/// A pack may change the experience curve under a saved battle, or a hand its level: the battle goes on at the nearest
/// level of the curve, which is 40 levels long, with the experience that reaches it.
struct SavedLevel {
    int saved;
    int resumed;
    // Says whether the log mentions a correction. It is true for 40 as well, although the level
    // stays 40: with 0 experience that level is off the curve, while level 1 with 0 is on it.
    bool told;
};

void PrintTo(const SavedLevel& level, std::ostream* out) {
    *out << level.saved;
}

class SavedExperienceLevel : public GameFixture, public testing::WithParamInterface<SavedLevel> {};

TEST_P(SavedExperienceLevel, OffTheCurveIsTakenToItsNearestLevel) {
    const auto [saved, resumed, told] = GetParam();
    SetSavedRecord("PlayerData", R"({"playGameCnt":1,"lastPlayLevel":201001})");
    // Doubled braces are how fmt writes a single one, so 41 yields a record that begins with
    // {"expLevel":41,"exp":0.
    SetSavedRecord("LevelData", fmt::format(R"({{"expLevel":{},"exp":0,"allSkill":{{"301010100":[1,0]}}}})", saved));
    Boot();
    EXPECT_TRUE(Module::Chapter().HasSavedBattle());

    Module::Chapter().ResumeBattle(false);
    // ResumeBattle only asks for the scene. The level manager read below belongs to the battle, so
    // the switch has to finish first.
    AwaitSwitch();
    ASSERT_TRUE(AppContext::Scene().IsGame());
    EXPECT_EQ(GameContext::Level().ExpLevel(), resumed);
    EXPECT_EQ(GameContext::Level().CurrentExp, 0);
    EXPECT_EQ(Saved<LevelData>().Data().allSkill.size(), 1u);
    const std::string log = ReadText(dataFolder.path / "log.txt");
    const std::string said = fmt::format(
        "experience level {} with 0 experience, off the curve of level 201001; it goes "
        "on at level {} with ",
        saved, resumed);
    // Two pieces mean that the line was logged once, one piece that it is absent.
    EXPECT_EQ(Split(log, said).size(), told ? 2u : 1u) << log;

    // Written so, as the next start reads it, which has nothing to say.
    engine.Quit();
    const auto save = FromJson<OrderedMap<std::string, std::string>>(ReadText(DataManager::SaveFile()));
    const LevelInfo stored = FromJson<LevelInfo>(save.Get("LevelData"));
    EXPECT_EQ(stored.expLevel, resumed);
    EXPECT_EQ(stored.exp, Saved<LevelData>().Data().exp);
}

INSTANTIATE_TEST_SUITE_P(Levels, SavedExperienceLevel,
                         testing::Values(SavedLevel{1, 1, false}, SavedLevel{40, 40, true}, SavedLevel{0, 1, true},
                                         SavedLevel{-3, 1, true}, SavedLevel{41, 40, true}),
                         [](const auto& info) {
                             const int saved = info.param.saved;
                             // The name of a test may not contain a minus sign, so -3 becomes
                             // "FromMinus3" and 41 becomes "From41".
                             return fmt::format("{}{}", saved < 0 ? "FromMinus" : "From", std::abs(saved));
                         });

/// A pack has taken out the row of the saved battle's level, or of its challenge; and the save may have been set aside
/// already for a record that this version does not know.
struct LostRow {
    const char* name;
    int type;
    int level;
    const char* table;
    // When true, a record with an unknown name is planted too, so the save has two reasons to be
    // set aside.
    bool damaged = false;
};

void PrintTo(const LostRow& lost, std::ostream* out) {
    *out << lost.name;
}

class UnresumableBattle : public GameFixture, public testing::WithParamInterface<LostRow> {};

TEST_P(UnresumableBattle, IsSetAsideOnceWithALineBeforeANewBattleTakesItsPlace) {
    const LostRow& lost = GetParam();
    // The row has to go before Boot, which is when the saved battle is checked against the tables.
    RemoveRow(lost.table, std::to_string(lost.level));
    SetSavedRecord("PlayerData", fmt::format(R"({{"playGameCnt":1,"lastPlayLevel":{}}})", lost.level));
    SetSavedRecord("ChapterData", fmt::format(R"({{"BattleType":{}}})", lost.type));
    SetSavedRecord("LevelData", R"({"nowWave":3,"allSkill":{"301010100":[1,0,2,2]}})");
    if (lost.damaged) SetSavedRecord("ItemDbta", "{}");
    Boot();
    EXPECT_FALSE(Module::Chapter().HasSavedBattle());
    const std::string log = ReadText(dataFolder.path / "log.txt");
    const std::vector<std::string_view> said =
        Split(log, fmt::format("cannot be resumed (level {} has no", lost.level));
    ASSERT_EQ(said.size(), 2u) << log;
    // Looks at the rest of that one line, so the copy must be named in the message about this
    // battle and not elsewhere in the log.
    EXPECT_NE(said[1].substr(0, said[1].find('\n')).find("save.json.unreadable-1"), std::string::npos) << said[1];

    Module::Chapter().EnterGame(EEnterGameType::Common, 201001, false);
    AwaitSwitch();
    engine.Quit();
    const auto copy =
        FromJson<OrderedMap<std::string, std::string>>(ReadText(dataFolder.path / "save.json.unreadable-1"));
    // The copy still holds the weapons of the lost battle. The extra parentheses keep the macro
    // from taking the commas inside the braces as separators of its arguments.
    EXPECT_EQ(FromJson<LevelInfo>(copy.Get("LevelData")).allSkill, (WeaponLists{{301010100, {1, 0, 2, 2}}}));
    // Both reasons must share one copy. A second file here would mean that the damaged save had
    // been set aside twice.
    EXPECT_FALSE(fs::exists(dataFolder.path / "save.json.unreadable-2"));
    const auto save = FromJson<OrderedMap<std::string, std::string>>(ReadText(DataManager::SaveFile()));
    // The new battle has replaced the old one in the real save, so its weapons are now found in
    // the copy alone.
    EXPECT_TRUE(FromJson<LevelInfo>(save.Get("LevelData")).allSkill.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, UnresumableBattle,
                         testing::Values(LostRow{"Level", 0, 201002, "LevelConfig"},
                                         LostRow{"Challenge", 1, 301001, "LevelChallenge"},
                                         LostRow{"LevelOfADamagedSave", 0, 201002, "LevelConfig", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace horde

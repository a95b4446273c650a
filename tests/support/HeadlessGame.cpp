/*
 * Runs the whole game against a scripted host and server. The tables are held as text, edited by
 * the row methods, and packed and signed when the game first downloads them. Boot loads the first
 * scene and applies queued changes as soon as the managers exist; later scene switches are awaited
 * in the same way, by stepping frames until a condition holds. A UI manager put in place of the
 * real one records the windows asked for.
 */
#include "support/HeadlessGame.h"

#include <fmt/ranges.h>

#include "data/skills/SkillGroupData.h"
#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "framework/AppContext.h"
#include "framework/GameScene.h"
#include "framework/Settings.h"
#include "framework/StringEncrypt.h"
#include "framework/app/GameApp.h"
#include "hotupdate/Module.h"
#include "hotupdate/managers/ChapterManager.h"
#include "hotupdate/managers/DataManager.h"
#include "hotupdate/managers/PlayerManager.h"
#include "hotupdate/managers/SceneSwitchManager.h"
#include "hotupdate/managers/UIManager.h"

namespace horde {
namespace {

// Stepped after a scene change, so that the frame after them is the battle's first tick.
constexpr int silentBattleFrames = 4;

// Notes a request before passing it on, and passes it on only with `realWindows`. The module
// creates it by name, so it finds its game through a static pointer. The payload is copied into
// the record, as the real window may take the original.
class WatchedUIManager final : public UIManager {
public:
    void Show(UIConfig ui, std::any data) override {
        game->windowRequests.push_back({ui, false, data});
        if (game->realWindows) UIManager::Show(ui, std::move(data));
    }

    void Popup(UIConfig ui, std::any data) override {
        game->windowRequests.push_back({ui, true, data});
        if (game->realWindows) UIManager::Popup(ui, std::move(data));
    }

    static inline HeadlessGame* game = nullptr;
};

std::string& SourceOf(TableSources& tables, std::string_view table) {
    const auto found = tables.find(table);
    if (found == tables.end()) Fail("no table {}", table);
    return found->second;
}

// A head cell is cut at its slashes and the second part is the field's name, compared without
// regard to case.
size_t ColumnOf(const std::vector<std::string_view>& head, std::string_view field) {
    const auto found = std::ranges::find_if(
        head, [&](std::string_view cell) { return ToLower(Split(cell, "/").at(1)) == ToLower(field); });
    if (found == head.end()) Fail("no field {}", field);
    return found - head.begin();
}

// Replaces the row with the same key or appends a new one. Cells not given keep their text with
// `keepOtherCells` and are emptied without it. An unknown field or a missing key is an error.
void WriteRow(std::string& source, const HeadlessGame::Cells& cells, bool keepOtherCells) {
    std::vector<std::string_view> lines = Split(source, "\n");
    std::erase(lines, "");
    const std::vector<std::string_view> head = Split(lines.at(0), "\t");
    const auto key = std::ranges::find_if(cells, [&](const auto& cell) { return ColumnOf(head, cell.first) == 0; });
    if (key == cells.end()) Fail("a row needs its key, {}", head.front());

    auto line = std::ranges::find_if(lines, [&](std::string_view text) { return Split(text, "\t")[0] == key->second; });
    if (line == lines.end()) line = lines.emplace(line, "");
    std::vector<std::string_view> row = Split(keepOtherCells ? *line : "", "\t");
    // Brings the row to the width of the head, so that every column found there can be written.
    row.resize(head.size(), "");
    for (const auto& [field, text] : cells) row[ColumnOf(head, field)] = text;

    // The lines are views, so the joined row needs a string of its own that lives until the table
    // is put together.
    const std::string written = fmt::to_string(fmt::join(row, "\t"));
    *line = written;
    // The new text is complete before it replaces the old, into which the other lines still point.
    source = fmt::format("{}\n", fmt::join(lines, "\n"));
}

}  // namespace

HeadlessGame::HeadlessGame() : tables(ReadTables(engine.folders.content / "tables")) {
    // A fresh pair for each game: the pack is signed with the private key, and the settings carry
    // the public one to match.
    const Ed25519::KeyPair keys = Ed25519::MakeKeyPair();
    privateKey = keys.privateKey;
    Settings::Current() = {
        .contentAddress = "https://content.test/game",
        .timeAddress = "https://report.test/match/common.php",
        .reportAddress = "https://report.test/game/report.php",
        .modulePublicKey = ToHex(keys.publicKey),
    };
    ports.http.server = [this](WebRequest& request) { Serve(request); };

    ports.host.methods["Login"] = [this] {
        ports.host.callbacks.push_back({"OnUserAuth"});
        return HostPort::Result();
    };
    ports.host.methods["getAccount"] = [] { return std::string("tester"); };
    ports.host.methods["GetRealChannel"] = [] { return std::string("Test"); };
    ports.host.methods["IsLiuHai"] = [] { return 0; };

    HordeRegisterModule(ports.loader.module);
    // Comes after the module's own classes, so that the name UIManager leads to the recorder.
    ports.loader.module.Add<WatchedUIManager>("UIManager");
    WatchedUIManager::game = this;
}

// The time is that of the scripted clock, in whole seconds. Digest and pack come from the same
// bytes, so they agree. A report gets an empty answer without an error, and any other address a
// 404.
void HeadlessGame::Serve(WebRequest& request) {
    if (request.url == Settings::Current().timeAddress) {
        request.body = std::to_string(ports.clock.UtcMilliseconds() / 1000);
    } else if (request.url.ends_with(GameApp::remoteDigest)) {
        request.body = StringEncrypt::PackDigest(Pack());
    } else if (request.url.ends_with(GameApp::remotePack)) {
        request.body = Pack();
    } else if (request.url != Settings::Current().reportAddress) {
        request.error = "404 Not Found";
    }
}

const std::string& HeadlessGame::Pack() {
    // Made once and kept, so changes to the tables after the first download have no effect.
    if (pack.empty()) pack = MakePack(tables, "The tests link the module's classes.", privateKey);
    return pack;
}

void HeadlessGame::SetRow(std::string_view table, const Cells& cells) {
    WriteRow(SourceOf(tables, table), cells, true);
}

void HeadlessGame::AddRow(std::string_view table, const Cells& cells) {
    WriteRow(SourceOf(tables, table), cells, false);
}

void HeadlessGame::ClearTable(std::string_view table) {
    std::string& source = SourceOf(tables, table);
    // Keeps the head line. In a table without a line break find gives npos, and the smaller value
    // leaves the text whole.
    source.resize(std::min(source.find('\n'), source.size()));
}

void HeadlessGame::RemoveRow(std::string_view table, std::string_view key) {
    std::string& source = SourceOf(tables, table);
    // The line break in front keeps key 1 from matching the end of 1001, and keeps the head line
    // out of the search.
    const size_t at = source.find(fmt::format("\n{}\t", key));
    if (at == std::string::npos) Fail("{} has no row {}", table, key);
    // Takes the row with the break before it and leaves the one after: "head\n1\ta\n2\tb\n"
    // without row 1 is "head\n2\tb\n". For a last row without a break the count runs past the end,
    // and erase stops there.
    source.erase(at, source.find('\n', at + 1) - at);
}

void HeadlessGame::SetSavedRecord(std::string_view key, std::string json) {
    savedRecords.Set(std::string(key), std::move(json));
}

void HeadlessGame::SetSkillGroups(int monsterId, std::string json) {
    // Parsed when the change is applied, so faulty JSON shows up then and not in this call.
    WhenManagersExist([monsterId, json = std::move(json)] {
        auto& monsters = AppContext::Data().skillGroups;
        monsters.insert(monsters.begin(), std::make_shared<MonsterSkillData>(monsterId, ParseSkillGroups(json)));
    });
}

void HeadlessGame::SetTalent(EEvolutionAtt talent, float value) {
    WhenManagersExist([talent, value] { Module::Player().talents.Set(talent, value); });
}

void HeadlessGame::WhenManagersExist(Callback change) {
    changes.push_back(std::move(change));
    ApplyChanges();
}

void HeadlessGame::ApplyChanges() {
    if (!AppContext::IsReady()) return;
    // The list is emptied before the changes run, so one that queues another does not alter the
    // list being walked.
    for (const Callback& change : std::exchange(changes, {})) change();
}

void HeadlessGame::Launch() {
    // The managers of an earlier game in this process hold that game's engine, which is gone: ticking them would read
    // freed memory.
    if (AppContext::managers.routine) {
        Fail(
            "the game starts once in a process, and it has started here already: run game tests one to a process, "
            "as ./test does (./test -R TestName), or give --gtest_filter a single test");
    }
    // A save file that is already there wins over the records set by the test.
    if (!savedRecords.empty() && !std::filesystem::exists(DataManager::SaveFile())) {
        ReplaceFile(DataManager::SaveFile(), ToJson(savedRecords));
    }
    engine.GetScene().Load(GameScene::Loading);
}

void HeadlessGame::Boot(Visitor visitor) {
    // Counted on the loaded record, so that all else in it is that of a first run.
    if (visitor == Visitor::Returning) {
        WhenManagersExist([] { Saved<PlayerData>().SetPlayGameCnt(std::max(1, Saved<PlayerData>().PlayGameCnt())); });
    }
    Launch();
    Await("the managers", [] { return AppContext::IsReady(); });
    // Between two frames: the managers are ready, and the first scene has not been waited for yet.
    ApplyChanges();
    Await("the first scene", [this] { return engine.GetScene().Name() != GameScene::Loading; });
    Step(silentBattleFrames);
}

void HeadlessGame::EnterBattle(EEnterGameType type, int levelId) {
    Module::Chapter().AbandonBattle();
    AppContext::Chapter().EnterGame(type, levelId, false);
    AwaitSwitch();
}

void HeadlessGame::GoHome() {
    AppContext::Scene().LoadHome(false, {});
    AwaitSwitch();
}

// The switch must have been asked for already. The condition is checked before the first step, so
// with none under way only the silent frames run.
void HeadlessGame::AwaitSwitch() {
    Await("the next scene", [] { return !Module::Scene().IsSwitching(); });
    Step(silentBattleFrames);
}

void HeadlessGame::Await(std::string_view what, const std::function<bool()>& done) {
    // Gives up after RunUntil's default of 10 seconds on the scripted clock, and puts the logged
    // problems into the message.
    if (!RunUntil(done)) Fail("waited in vain for {}: {}", what, fmt::join(TakeProblems(), "\n"));
}

int HeadlessGame::TimesOpened(UIConfig window) const {
    // Counts requests, shown or popped up, whether or not a real window opened.
    return std::ranges::count(windowRequests, window, &OpenUIData::uiKey);
}

}  // namespace horde

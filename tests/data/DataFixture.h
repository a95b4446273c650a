/// The facade over a real pack, without the hot-update module: the four managers that the data calls only keep notes.
#pragma once

#include <functional>
#include <set>

#include "data/AutoGenerate/Databases.h"
#include "data/ConfigManager.h"
#include "data/skills/SkillGroupData.h"
#include "framework/AppContext.h"
#include "framework/Debug.h"
#include "framework/PackUtil.h"
#include "framework/managers/MainChallengeManager.h"
#include "framework/managers/MainDataManager.h"
#include "framework/managers/MainEventManager.h"
#include "framework/managers/MainPlayerManager.h"
#include "hotupdate/managers/Passive.h"
#include "support/EngineFixture.h"
#include "support/FailureOf.h"

namespace horde::data_test {

// The call is noted before the hook runs, so a hook that reads counted already finds the call that
// set it off.
struct Tasks : Passive<MainChallengeManager> {
    using Counts = std::vector<std::pair<EChallenge, int>>;
    void AddTaskCnt(EChallenge type, int num) override {
        counted.emplace_back(type, num);
        if (whileCounting) whileCounting();
    }
    Counts counted;
    std::function<void()> whileCounting;
};

// Listen keeps no listener and gives 0 to every caller, so Raise runs nothing: only the names of
// the events are kept, in order, without their arguments.
struct Events : Passive<MainEventManager> {
    void Off(GameEvent, ListenerId) override {}
    void OffAll(GameEvent) override {}
    ListenerId Listen(GameEvent, EventListener, LifeToken) override { return 0; }
    void Raise(GameEvent name, const EventArguments&) override { raised.push_back(name); }
    std::vector<GameEvent> raised;
};

// The pointer handed out is borrowed from groups. It is null until a test fills groups, and
// replacing groups can leave an earlier pointer dangling.
struct Store : Passive<MainDataManager> {
    const SharedList<SkillGroupData>* GetMonsterSkillGroups(int) override { return groups.get(); }
    void AddGoodsItem(int, int, EGoodsAddType, bool) override {}
    std::shared_ptr<SharedList<SkillGroupData>> groups;
};

struct Unlocks : Passive<MainPlayerManager> {
    bool SkillHasUnlock(int id) override { return weapons.contains(id); }
    int GetItemCount(int) override { return 0; }
    void Check() override {}
    int Lv() const override { return 1; }
    const ItemConfigData* GetItemCfg(int) override { return nullptr; }
    bool BSound() const override { return false; }
    bool BMusic() const override { return false; }
    bool BWeaken() const override { return false; }
    float GetTalentAtt(EEvolutionAtt, float) override { return 0; }
    std::set<int> weapons;
};

/// From the form kept in content/tables, with tabs and LF, to the form in the pack.
inline std::string TableText(std::string_view source) {
    // "a\tb\n1\t2" becomes "a|*|b\r\n1|*|2". The source must have bare LF, since a CRLF would come
    // out as \r\r\n.
    return ReplaceAll(ReplaceAll(source, "\t", "|*|"), "\n", "\r\n");
}

class DataFixture : public EngineFixture {
protected:
    DataFixture() {
        Debug::level = LogLevel::Error;
        // These point at members of the fixture itself, which are already built when the
        // constructor's body runs.
        AppContext::managers = {
            .config = &config, .event = &events, .data = &store, .player = &player, .challenge = &tasks};
        for (const auto& file : std::filesystem::directory_iterator(engine.folders.content / "tables")) {
            pack.Set(file.path().stem().string() + ".txt", TableText(ReadText(file)));
        }
        // The tables must be in the stored and prepared pack before the config manager starts on
        // them.
        Publish();
        config.Init();
    }

    // The body runs before the members are destroyed, so the facade does not keep pointers to
    // managers that are gone.
    ~DataFixture() override { AppContext::managers = {}; }

    // A test that changes pack afterwards has to call this again, as only the file on disk is
    // prepared.
    void Publish() const {
        ReplaceFile(PackUtil::StoredPack(), PackUtil::write(pack));
        PackUtil::prepare(PackUtil::StoredPack());
    }

    /// Replaces a table's rows.
    template <class Table>
    Table& Fill(std::string_view source) {
        // The table stays in config, so the reference holds as long as the fixture does and the
        // next Fill of the same type changes what it shows.
        Table& table = *config.GetDatabase<Table>();
        table.LoadText(TableText(source));
        return table;
    }

    // A log that was not written yet counts as empty, so Logged answers false for it.
    std::string LogText() const { return ReadTextIfExists(dataFolder.path / "log.txt").value_or(""); }
    bool Logged(std::string_view text) const { return LogText().find(text) != std::string::npos; }

    PackUtil::Entries pack;
    ConfigManager config;
    Tasks tasks;
    Events events;
    Store store;
    Unlocks player;
};

}  // namespace horde::data_test

/// The whole game on the headless engine: the real start, module and content, with a scripted host and server.
/// The game's managers are made once in a process, so a process boots once: a second Launch throws, saying so.
///
///     AddRow("MonsterConfig", {{"monsterID", "900"}, {"path", "Cheese"}, {"monsterHp", "50"}});
///     Boot();
///     EnterBattle();
#pragma once

#include "framework/managers/MainChapterManager.h"
#include "framework/managers/MainUIManager.h"
#include "publish/Pack.h"
#include "support/HeadlessEngine.h"

namespace horde {

enum class EEvolutionAtt : int;

class HeadlessGame : public HeadlessEngine {
public:
    /// A new player starts in the first battle, and a returning one at home.
    enum class Visitor { New, Returning };
    /// Cell texts by field name.
    using Cells = std::vector<std::pair<std::string, std::string>>;

    HeadlessGame();

    // Before the boot

    /// Lays the cells over the row whose key (the table's first field) they give, or appends a row if there is none.
    void SetRow(std::string_view table, const Cells& cells);
    /// The same, but a row with that key is emptied first.
    void AddRow(std::string_view table, const Cells& cells);
    /// Leaves the head alone.
    void ClearTable(std::string_view table);
    /// Takes out the row with that key, as a content update may.
    void RemoveRow(std::string_view table, std::string_view key);
    /// Puts a record into the save that the game will find: SetSavedRecord("LevelData", R"({"nowWave":2})").
    void SetSavedRecord(std::string_view key, std::string json);

    // Before or after it

    /// `json` is an array of skill groups, as in monsterSkill.json.
    void SetSkillGroups(int monsterId, std::string json);
    void SetTalent(EEvolutionAtt talent, float value);

    /// Runs the start until the first scene is up. Throws, with the problems logged, when it does not get there.
    void Boot(Visitor visitor = Visitor::Returning);
    /// The first half of Boot: loads the start scene, and steps no frame.
    void Launch();

    /// Starts a fresh battle. Like Boot and GoHome it steps four frames into the scene: the next is a battle's first
    /// tick.
    void EnterBattle(EEnterGameType type = EEnterGameType::Common, int levelId = -1);
    void GoHome();
    /// The second half of these two, for a switch that the game was asked for in another way.
    void AwaitSwitch();

    /// How often the game has asked for that window.
    int TimesOpened(UIConfig window) const;

    /// What the scripted server answers, for a test that puts a server of its own in front of it.
    void Serve(WebRequest& request);

    /// Without it, windows are only noted in `windowRequests`: the test steers the hero and answers the popups itself.
    bool realWindows = false;
    std::vector<OpenUIData> windowRequests;

    TableSources tables;
    /// What the server hands out. Made from `tables` when it is first asked for, unless the test has set it.
    std::string pack;
    std::string privateKey;

private:
    const std::string& Pack();
    void Await(std::string_view what, const std::function<bool()>& done);
    void WhenManagersExist(Callback change);
    void ApplyChanges();

    OrderedMap<std::string, std::string> savedRecords;
    std::vector<Callback> changes;  // waiting for the managers
};

}  // namespace horde

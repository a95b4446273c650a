/*
 * Stages battles on the real game in two stretches. Before the boot it writes rows for dummies,
 * levels and waves into the in-memory tables; once a battle is entered it works on the live
 * managers, spawning, arming, placing and killing directly. Windows are answered from the list of
 * requests that HeadlessGame records: `answered` counts how far into that list the answers have
 * come, and entering a level moves it past the older requests. The Play methods put that answering
 * in front of their stop condition, while the plain Run methods leave the requests open.
 */
#include "support/HeadlessBattle.h"

#include <fmt/ranges.h>

#include "battle/MoveManager.h"
#include "battle/avoidance/Simulator.h"
#include "battle/level/WindowPayloads.h"
#include "data/AutoGenerate/Databases.h"
#include "framework/AppContext.h"
#include "framework/GameConfig.h"

namespace horde {
namespace {

using std::to_string;

// The monsters whose templates the dummies borrow.
constexpr int firstMonster = 1001;
constexpr int firstElite = 2001;
constexpr int firstBoss = 3001;

// Appends instead of replacing. WriteRow sets the cells in order, so where a field comes twice the
// later text stands: {"groupNum", "1"} followed by {"groupNum", "5"} writes 5.
HeadlessGame::Cells Overlaid(HeadlessGame::Cells cells, const HeadlessGame::Cells& over) {
    cells.insert(cells.end(), over.begin(), over.end());
    return cells;
}

}  // namespace

HeadlessBattle::HeadlessBattle(Rows rows) {
    if (rows == Rows::ShippedOnly) return;
    AddDummy(dummyMonster, firstMonster, MonsterType::Common);
    AddDummy(dummyElite, firstElite, MonsterType::Elite);
    AddDummy(dummyBoss, firstBoss, MonsterType::Boss);
    AddLevel(arenaLevel);
    AddGroup(arenaLevel, 1, {{"startTime", "1000000"}});  // a boss's helpers need a wave to belong to
}

// Parses the monster table as it stands to borrow the paths of a shipped monster; the row's other
// fields stay empty unless named here. `model` points into `monsters`, which therefore has to live
// until the row is written.
void HeadlessBattle::AddDummy(int monsterId, int looksLike, MonsterType type) {
    MonsterConfigDatabase monsters;
    monsters.LoadText(TableText("MonsterConfig", tables.at("MonsterConfig")));
    const MonsterConfigData& model = Require(monsters.GetDataByKey(looksLike), "row of a dummy's model");
    AddRow("MonsterConfig", {{"monsterID", to_string(monsterId)},
                             {"path", model.path},
                             {"uiSkPath", model.uiSkPath},
                             {"monsterType", to_string(EnumValue(type))},
                             {"rushlevel", "1"},
                             {"monsterHp", "100"},
                             {"knockBackResistance", "1"},
                             {"size", "0.5"}});
}

// The level is its own levelupType, so its curve is kept apart from those of other levels. A curve
// of {10, 20} on level 990000 gives row 99000000 with level 1 and exp 10, and row 99000001 with
// level 2 and exp 20.
void HeadlessBattle::AddLevel(int levelId, const std::vector<int>& curve) {
    const std::string id = to_string(levelId);
    AddRow("LevelConfig", {{"id", id},
                           {"map", "Map1"},
                           {"minX", "-7.1"},
                           {"minY", "-10.8"},
                           {"mapMinX", "-9.1"},
                           {"mapMinY", "-8"},
                           {"mapMaxY", "12"},
                           {"soundId", "119"},
                           {"levelupType", id}});
    for (size_t i = 0; i < curve.size(); ++i) {
        AddRow("HeroBattleExpConfig", {{"id", fmt::format("{}{:02}", id, i)},
                                       {"levelupType", id},
                                       {"level", to_string(i + 1)},
                                       {"exp", to_string(curve[i])}});
    }

    Cells challenge{{"id", id}, {"challengeId", id}, {"levelupType", id}, {"maxAttackHp", "1000000000"}};
    // Fills hpRate1, atkRate1, buffId1 and hp1, and the same for 2 and 3.
    for (int stage = 1; stage <= 3; ++stage) {
        for (const char* factor : {"hpRate", "atkRate", "buffId"})
            challenge.emplace_back(factor + to_string(stage), "1");
        challenge.emplace_back("hp" + to_string(stage), "1000000000");
    }
    AddRow("LevelChallenge", challenge);
    // AddRow writes a whole row, so a row that already has the key MinLv loses its other cells.
    for (const int chapter : {levelId, GameConfig::MinLv}) {
        AddRow("DailyChallenge", {{"id", to_string(chapter)}, {"monsterHpRate", "1"}, {"monsterAttackRate", "1"}});
    }
}

// The wave row's key is the level followed by the wave in two digits: level 990000 and wave 1 give
// 99000001. A second group in the same wave writes that row again with the same cells, so the wave
// stays single while both groups refer to it.
int HeadlessBattle::AddGroup(int levelId, int wave, const Cells& cells) {
    const std::string rushId = fmt::format("{}{:02}", levelId, wave);
    AddRow("LevelProcessConfig", {{"id", rushId},
                                  {"level", to_string(levelId)},
                                  {"wave", to_string(wave)},
                                  {"startHpRatio", "1"},
                                  {"endHpRatio", "1"},
                                  {"dmgRatio", "1"},
                                  {"speedRatio", "1"}});
    // `lastGroup` starts at 990000 and is raised before use. With the arena's rows the constructor
    // takes 990001, so a test's first group is 990002.
    AddRow("LevelGroupConfig", Overlaid({{"group", to_string(++lastGroup)},
                                         {"rushId", rushId},
                                         {"endTime", "-1"},
                                         {"monsterID", to_string(dummyMonster)},
                                         {"scaleSize", "1"},
                                         {"monsterType", "3"},
                                         {"createPos", "[2]"},
                                         {"limitArea", "[10,10]"},
                                         {"groupType", "5"},
                                         {"groupRoad", "1"},
                                         {"groupSize", "[0]"},
                                         {"groupNum", "1"},
                                         {"oneNumMin", "1"},
                                         {"oneNumMax", "1"},
                                         {"groupIntervalTime", "5"},
                                         {"limitMonsterNum", "1000"},
                                         {"boxnum", "[0,0]"},
                                         {"hpboxnum", "[0,0]"}},
                                        cells));
    return lastGroup;
}

// Three layers, the later winning: AddGroup's defaults, the boss's cells, then the caller's. A
// caller can thus put another monsterID in place of the dummy boss.
int HeadlessBattle::AddBossGroup(int levelId, int wave, int startTime, const Cells& cells) {
    const Cells boss{
        {"monsterID", to_string(dummyBoss)}, {"monsterType", "1"}, {"tip", "2"}, {"startTime", to_string(startTime)}};
    return AddGroup(levelId, wave, Overlaid(boss, cells));
}

void HeadlessBattle::EnterLevel(int levelId, EEnterGameType type) {
    if (!AppContext::IsReady()) Boot();
    // Set after the boot and before the battle: requests from the home scene or an earlier battle
    // are skipped, while those made during the entry still wait for an answer.
    answered = windowRequests.size();
    EnterBattle(type, levelId);
    if (!Entities().player) Fail("the battle did not start: {}", fmt::join(TakeProblems(), "\n"));
}

// Enters as usual and then strips the battle: the skills come off the hero, and the record is
// emptied of them and of its hurt list. The run at the end outlasts the opening protection by a
// tenth of a second, so hits count from the first frame of the test.
void HeadlessBattle::EnterArena(EEnterGameType type) {
    EnterLevel(arenaLevel, type);
    Level().Exit();  // calls off the free offers
    Record().battleGetSkillCnt = 0;
    Hero().UnloadAllSkill();
    Record().allSkill.clear();
    Record().allSkillAttList.clear();
    Record().hurtList.clear();
    RunFor(GameConfig::ReviveProtectTime + 0.1f);
}

// Works on a copy of the row, so a given life does not change the table for later spawns. The
// enemy gets pointers to its rows, and a deque keeps its elements in place when it grows at the
// end; in a vector, a later spawn could move the rows of monsters still alive.
Enemy& HeadlessBattle::SpawnMonster(int monsterId, Vector2 place, std::optional<int> life) {
    MonsterConfigData monster = Require(Entities().GetMonster(monsterId), "monster row");
    monster.monsterHp = life.value_or(monster.monsterHp);
    const MonsterConfigData* config = &spawnedMonsters.emplace_back(std::move(monster));
    const LevelGroupConfigData* group = &spawnedGroups.emplace_back(
        LevelGroupConfigData{.monsterID = monsterId, .scaleSize = 1, .monsterType = config->monsterType});

    Enemy& enemy = Entities().Create<Enemy>(config->path, Vector3(place, 0), nullptr,
                                            {&plainWave, group, config, MoveType::Player, Vector2(), false, false});
    // A monster put on the field by hand has to be announced by hand too: a boss as the current
    // one with its wave begun, any other in the count of monsters.
    if (config->monsterType == MonsterType::Boss) {
        Entities().nowBoss = &enemy;
        Level().StartBossWave(monsterId);
    } else {
        Entities().AddMonster(monsterId, group->group, 1);
    }
    return enemy;
}

// Picks the weapon as often as it takes from its present level. Held at level 2 and asked for 4,
// it is picked twice; asked for 1, it stays as it is. A super is reached through its common
// weapon, with one pick beyond MaxSkillLv.
PlayerSkill& HeadlessBattle::GiveWeapon(int weaponId, int level) {
    const HeroSkillConfigData& row = Require(Entities().GetSkillCfgById(weaponId), "weapon row");
    const bool isSuper = row.superSkill == row.skillID;
    const int base = isSuper ? row.commonSkill : weaponId;
    const int picks = isSuper ? GameConfig::MaxSkillLv + 1 : level;
    // The floor of 0 makes a negative level count as no picks yet.
    for (int taken = std::max(Saved<LevelData>().GetSkillLv(base), 0); taken < picks; ++taken) {
        Hero().AddSkill(base, Property::None, Property::None);
    }
    return Require(Hero().GetSkill(weaponId), "weapon");
}

// An entity with a `sid` of 0 or more also has a position in the avoidance simulator. Both are
// set, so that the two agree.
void HeadlessBattle::Place(Entity& entity, Vector2 place) {
    if (entity.sid >= 0) avoidance::Simulator::Instance().setAgentPosition(entity.sid, place);
    entity.SetPosition(Vector3(place, 0));
    entity.SyncPosition();
}

void HeadlessBattle::Steer(Vector2 stick) {
    GameContext::Move().SetMoveThisFrame(Vector3(stick, 0));
}

void HeadlessBattle::Kill(Enemy& monster) {
    monster.SetLife(0);
}

// Strikes anew before every frame, since protection can undo a hit. RunUntil asks before it steps,
// so if the first hit counts at once no frame goes by.
void HeadlessBattle::KillHero() {
    const auto strike = [] {
        Hero().SetLife(0);
        return Hero().Destroyed();
    };
    if (!RunUntil(strike, 30)) Fail("the hero would not die");
}

void HeadlessBattle::AnswerWindows() {
    // A chest adds nothing here. With no weapon held, or with supers alone, an offer adds nothing
    // either, but it is still closed, so the battle goes on.
    AnswerWindows([](bool fromChest) {
        const auto canGrow = [](const auto& weapon) { return !Saved<LevelData>().IsSuper(weapon.first); };
        const auto weapon = std::ranges::find_if(Record().allSkill, canGrow);
        if (fromChest || weapon == Record().allSkill.end()) return;
        Hero().AddSkill(weapon->first, Property::None, Property::None);
    });
}

void HeadlessBattle::AnswerWindows(const std::function<void(bool fromChest)>& pickWeapon) {
    // The size is read afresh in each round: an answer may ask for another window, which is then
    // answered in the same call.
    while (answered < windowRequests.size()) {
        // Copied, because the answer can add to the list while the request is in use. The count
        // goes up first, so a request is not answered twice.
        const OpenUIData request = windowRequests[answered++];
        switch (request.uiKey) {
            case UIConfig::UISelectSkill:
                pickWeapon(false);
                CloseOffer(request.data);
                break;
            case UIConfig::UIBossAnimation: std::any_cast<BossAnimationData>(request.data).callback(); break;
            case UIConfig::UIOpenBox:
                pickWeapon(true);
                GameContext::Resume();
                break;
            case UIConfig::UIRevive: acceptRevives ? Entities().Revive() : Level().ShowFail(); break;
            default: break;
        }
    }
}

// Both go together: if `answered` stayed at 5 over an emptied list, the next five requests would
// be passed over.
void HeadlessBattle::ForgetWindows() {
    windowRequests.clear();
    answered = 0;
}

void HeadlessBattle::CloseOffer(const std::any& payload) {
    Hero().OnSkillSelect();
    Level().OnSelectSkill();
    // The payload's type tells the offers apart. The cast of a pointer gives null for another type
    // instead of throwing, and null means an offer from a level-up.
    const auto* freeOffer = std::any_cast<UISelectSkillData>(&payload);
    freeOffer ? freeOffer->action() : Level().LevelUp();
}

void HeadlessBattle::PlayFor(float seconds) {
    PlayUntil([] { return false; }, seconds);
}

bool HeadlessBattle::PlayUntil(const std::function<bool()>& done, float seconds) {
    // Answers first, so `done` sees the battle as the answers left it. This also happens once
    // after the last frame, before time is called.
    const auto answerAndAsk = [&] {
        AnswerWindows();
        return done();
    };
    return RunUntil(answerAndAsk, seconds);
}

// Searches from the back. The result lies in `windowRequests`: use it before the game steps on or
// the requests are forgotten.
const OpenUIData& HeadlessBattle::LastRequest(UIConfig window) const {
    const auto found = std::ranges::find(windowRequests.rbegin(), windowRequests.rend(), window, &OpenUIData::uiKey);
    if (found == windowRequests.rend()) Fail("window {} was never asked for", EnumName(window));
    return *found;
}

}  // namespace horde

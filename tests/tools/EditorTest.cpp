/*
 * Drives the monster skill editor through clicks, typed text and key presses, then checks the two
 * JSON files it saves, the log, and the records it holds in memory. A test first sets up the
 * tables and files, then opens the scene, which reads them and adds what they lack; after that it
 * works on nodes found by path or label. The tables and files have to be in place before the scene
 * opens, because Load() packs the tables and the start reads the folder. Edits stay in memory
 * until the save button is clicked, so tests compare file bytes before and after that click.
 */
#include "data/skills/SkillGroupData.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AppContext.h"
#include "framework/PackUtil.h"
#include "monsters/barrage/EnemyBullet.h"
#include "support/BattleFixture.h"
#include "tools/editor/BuiltInGroups.h"
#include "tools/editor/SkillGrid.h"
#include "tools/editor/UIMonsterEditor.h"

namespace horde {
namespace {

constexpr std::string_view groupFile = "skillGroup.json";
constexpr std::string_view monsterFile = "monsterSkill.json";
// The colour of a cell's group button while that group is held in move mode.
constexpr Color green{0, 1, 0, 1};

/// The editor's real scene, worked with the mouse and the keys, on skill files in a folder of the test's own.
class Editor : public BattleFixture {
protected:
    // Packs the tables as they are at this moment, so a test changes rows before calling this. The
    // tool's folder is set after the scene is loaded, because Tool() needs the instance in that
    // scene, and before the first frame runs.
    void Load() {
        engine.GetInput().screenSize = {1920, 1080};
        ReplaceFile(PackUtil::StoredPack(), MakePack(tables, "", privateKey));
        engine.GetScene().Load(UIMonsterEditor::sceneName);
        Tool().folder = folder.path;
    }

    // Can be called again within a test. The scene is then loaded anew and reads what the earlier
    // run left in the folder.
    void Open() {
        Load();
        Step(2);
    }

    /// With the monsters 7 and 8, of which the first is chosen. It has these groups, or else a new record.
    void OpenSmall(std::string_view groups = {}) {
        ClearTable("MonsterConfig");
        AddRow("MonsterConfig", {{"monsterID", "7"}, {"monsterName", "Seven"}});
        AddRow("MonsterConfig", {{"monsterID", "8"}, {"monsterName", "Eight"}});
        // The doubled braces are literal ones for fmt, so groups of [{"name": "A"}] give
        // [{"monsterId": 7, "skillGroups": [{"name": "A"}]}]. Monster 8 has no record here, which
        // leaves it to the start to add one.
        if (!groups.empty()) Put(monsterFile, fmt::format(R"([{{"monsterId": 7, "skillGroups": {}}}])", groups));
        Open();
        ChooseMonster("Seven");
    }

    static UIMonsterEditor& Tool() { return UIMonsterEditor::Instance(); }
    static Node& At(std::string_view path) { return Tool().GetNode().Get("desk").Get(path); }
    // The index is the gridPos of a group. The lowest cell a group is given is 6, so Cell(6) holds
    // the first group of a monster whose groups come without positions.
    static Node& Cell(int index) { return At("uiPreview/pane/content").Child(index); }
    static Node& Blocks() { return At("uiSlot/uiPram/pane/content"); }
    static const std::string& TextOf(const Node& label) { return label.GetComponent<Text>().text; }
    static float HeightOf(const Node& node) { return node.GetComponent<RectTransform>().Size().y; }
    // The live list of the monster chosen at the time of the call, not a copy. After
    // ChooseMonster() the same call gives another monster's groups.
    static const SharedList<SkillGroupData>& Groups() { return *Tool().GetCurMonsterSkillData()->skillGroups; }

    /// The shown child whose label starts so. A list parks its unused rows far above it.
    static Node& RowOf(const Node& container, std::string_view label, std::string_view text) {
        // The first match wins and only the start of the label is compared, so the text passed
        // must not also begin the label of an earlier row.
        for (Node* row : container.Children()) {
            if (row->LocalPosition().y <= 0 && TextOf(row->Get(label)).starts_with(text)) return *row;
        }
        Fail("no row \"{}\" in {}", text, container.FullPath());
    }
    static Node& BaseRow(std::string_view name) { return RowOf(At("uiGroup/pane/content"), "name/labName", name); }
    static Node& SlotRow(std::string_view name) { return RowOf(At("uiSlot/pane/content"), "name/labName", name); }
    static Node& Param(const Node& rows, std::string_view key) { return RowOf(rows, "labKey", key).Get("inputParam"); }

    void ChooseMonster(std::string_view name) { Click(RowOf(At("uiMonster/pane/content"), "labName", name)); }

    // Leaves the field in focus without pressing Enter; the next click elsewhere ends the edit,
    // which is how several tests below hand over their values. The text is queued first so that it
    // arrives in the frame in which Backspace goes down. With an empty text, Backspace is the only
    // input the field gets.
    void Type(const Node& input, std::string text) {
        Click(input);
        ports.input.pending.emplace_back([text](Input& keys) { keys.typed = text; });
        Tap(Key::Backspace);
    }

    // For checks that read the result at once, with no further click in between to end the edit.
    void Enter(const Node& input, std::string text) {
        Type(input, std::move(text));
        Tap(Key::Enter);
    }

    void Tap(Key key) {
        SetKey(key, true);
        SetKey(key, false);
    }

    void Put(std::string_view file, std::string_view bytes) { ReplaceFile(folder.path / file, bytes); }
    std::string Bytes(std::string_view file) const { return ReadBytes(folder.path / file); }
    // Compares the end of the log only, so a message followed by another one no longer counts.
    bool LastLogged(const std::string& message) const {
        return ReadText(dataFolder.path / "log.txt").ends_with(" : " + message + "\n");
    }

    // New for each test, as the fixture is, but kept when a test opens the editor a second time.
    TemporaryFolder folder;
};

TEST_F(Editor, OpeningAndSavingTheSampleFilesChangesNoByte) {
    // Has to come before Open(), which packs the tables.
    tables = ReadTables(engine.folders.content / "tables");  // without the dummies, which would get records
    const Path samples = engine.folders.content / "Resources/MonsterSkill";
    for (const std::string_view file : {groupFile, monsterFile}) Put(file, ReadBytes(samples / file));
    Open();
    // Visiting each monster shows that merely looking at its groups alters nothing that is saved.
    for (const MonsterConfigData& monster : Tool().GetMonsterCfgs()) Tool().SetCurMonsterId(monster.monsterID);
    // Emptied after loading, so the equality below can hold only if the save writes both files
    // completely from memory.
    for (const std::string_view file : {groupFile, monsterFile}) Put(file, "");
    Click(At("btnSave"));
    for (const std::string_view file : {groupFile, monsterFile}) {
        // A plain EXPECT_TRUE keeps a failure from printing two whole files, as EXPECT_EQ would.
        EXPECT_TRUE(Bytes(file) == ReadBytes(samples / file)) << file;
    }
}

TEST_F(Editor, AMalformedFileStopsTheStartByNameAndNeitherFileChanges) {
    for (const auto& [bad, good] : {std::pair(groupFile, monsterFile), std::pair(monsterFile, groupFile)}) {
        // An array cut short, an object where a list belongs, and a list whose element is null:
        // the first is not JSON, the other two are JSON of the wrong shape.
        for (const char* text : {R"([{"id": 1)", "{}", "[null]"}) {
            Put(bad, text);
            // Well formed but empty, so a start that went ahead would fill it with built-in groups
            // or monster records. That it stays "[]" shows that one bad file holds back writing to
            // the other as well.
            Put(good, "[]");
            Open();
            Click(At("btnSave"));
            const std::vector<std::string> problems = TakeProblems();
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find((folder.path / bad).string()), std::string::npos) << problems[0];
            EXPECT_EQ(Bytes(bad), text);
            EXPECT_EQ(Bytes(good), "[]");
        }
    }
}

TEST_F(Editor, AFailedSaveIsReportedAndLosesNeitherTheFileNorTheEdits) {
    OpenSmall();
    const std::string before = Bytes(monsterFile);
    // Deletes the group the start gave monster 7, in memory only.
    Click(Cell(6).Get("btnGroup/btnDelete"));

    // The temporary file of this process, which the save writes first.
    const Path obstacle = folder.path / fmt::format("monsterSkill.json.{}.tmp", getpid());
    // A directory under the name of the temporary file makes opening that file fail. The real file
    // has not been touched at that point, so it must keep its old bytes.
    std::filesystem::create_directory(obstacle);
    Click(At("btnSave"));
    EXPECT_TRUE(LastLogged(fmt::format("Not saved: cannot open {}: File exists", obstacle.string())));
    EXPECT_EQ(Bytes(monsterFile), before);

    std::filesystem::remove(obstacle);
    // No edit is repeated here. The empty list in the file therefore proves that the deletion
    // outlived the failed save.
    Click(At("btnSave"));
    EXPECT_TRUE(ParseMonsterSkills(Bytes(monsterFile))->at(0)->skillGroups->empty());
}

TEST_F(Editor, AFirstStartWritesTheBuiltInGroupsAndAGroupForEveryMonster) {
    // Group id, name, end of the window, and the parameters after "st" and "et".
    const std::tuple<int, std::string_view, std::string_view, std::string_view> builtIns[] = {
        {3030101, "基础移动", "20.0", R"("aniFixSpeed":-1.0)"},
        {3030102, "跳跃", "2.0", R"("aniFixSpeed":-1.0,"jumpDownT":0.7,"jumpLockT":0.0)"},
        {3030103, "随机移动", "20.0", R"("disInterval":3.0,"aniFixSpeed":-1.0)"},
        {3030104, "逃跑", "10.0", R"("hitRate":1.0,"moveRatio":1.0,"rushTime":3.0)"},
        {3030105, "加速区域", "10.0", R"("reduceSpeed":1.0,"barrageSize":5.0)"},
        {3030201, "冲刺", "3.5",
         R"("aniFixSpeed":-1.0,"speedRate":3.0,"hitRate":1.0,"colliderLv":1.0,"rushSizeRate":1.0,"rushTime":1.0,)"
         R"("restTime":1.0,"castTime":1.5,"barShow":1.0,"warnBarSpeed":8.0,"warnBarLength":8.0,"warnBarHeight":0.5)"},
        {3030301, "毒雾", "20.0",
         R"("aniFixSpeed":-1.0,"hitRate":1.0,"disInterval":1.0,"hitInterval":0.5,"liftTime":3.0,"hideTime":0.5,)"
         R"("barrageSize":1.0,"reduceSpeed":1.0)"},
        {3030302, "自身范围伤害", "3.0",
         R"("aniFixSpeed":-1.0,"hitRate":1.0,"warnSize1":2.5,"warnSize2":5.0,"warnTime":3.0,"playAni":1.0,)"
         R"("followMonster":0.0,"followPlayer":0.0,"endFollowTime":0.0)"},
        {3030303, "随机范围伤害", "3.0",
         R"("aniFixSpeed":-1.0,"hitRate":1.0,"warnSize1":2.5,"icicleCount":3.0,"icicleInterval":1.0,)"
         R"("icicleInterval2":1.0,"liftTime":2.0)"},
        {3030305, "玩家周围伤害", "2.0",
         R"("hitRate":1.0,"hitInterval":0.5,"hideTime":0.5,"liftTime":5.0,"disInterval":3.0,"barrageSize":2.0,)"
         R"("icicleCount":3.0,"icicleInterval":1.0,"icicleInterval2":1.0,"flySpeed":8.0)"},
        {3030501, "弹幕", "1.0",
         R"("hitRate":1.0,"barrageId":-1.0,"barrageFollow":-1.0,"barrageRotate":-1.0,"barrageFly":-1.0,)"
         R"("subBarrage":-1.0,"iconId":1.0,"icicle":-1.0,"icicleInterval":-1.0,"icicleCount":-1.0,)"
         R"("barrageSize":-1.0,"maxScale":-1.0,"followPlayer":-1.0,"followTime":0.0,"angleSpeed":-1.0,)"
         R"("reduceSpeed":1.0,"reduceSpeedTime":0.0,"hitDestroy":1.0)"},
        {3030550, "追踪激光", "1.0", R"("hitRate":1.0,"angleSpeed":30.0)"},
        {3030601, "喷火技能", "1.0", R"("barrageSize":2.0,"radius":0.25,"hitRate":1.0,"liftTime":1.0)"},
        {3030701, "召唤技能", "1.0",
         R"("hitRate":1.0,"callMonsterId":-1.0,"callMonsterCnt":0.0,"callInterval":0.5,"disInterval":5.0)"},
        {3030801, "变大技能", "1.0", R"("hitRate":1.0,"bigScale":1.5)"},
        {3030901, "头槌技能", "10.0", R"("hitRate":1.0,"iconId":1.0,"barrageSize":2.0,"flySpeed":4.0)"},
        {3031001, "加血", "10.0", R"("addHpRatio":30.0)"},
        {3031101, "冲击波", "10.0", R"("hitRate":1.0,"flySpeed":1.0,"liftTime":3.0)"},
        {3031201, "辐射圈", "10.0", R"("hitRate":1.0,"barrageSize":3.0,"maxSize":1.0,"scaleSpeed":1.0,"liftTime":3.0)"},
        {3031301, "地雷", "10.0", R"("hitRate":1.0,"barrageSize":3.0,"callInterval":2.0,"liftTime":3.0)"},
        {3031401, "悬停", "10.0", ""},
    };
    // Its two closing braces end triggerParam and the group around it. The text goes into
    // fmt::format as an argument, not as a format string, so its braces need no doubling.
    const std::string trigger =
        R"("triggerName":"触发器","triggerParam":{"stage":0.0,"symbol":0.0,"weight":1.0,"rangeMin":-1.0,)"
        R"("rangeMax":-1.0,"hpMin":-1.0,"hpMax":-1.0,"loopCountMin":1.0,"loopCountMax":1.0,"durationMin":-1.0,)"
        R"("durationMax":-1.0,"maxActiveCnt":-1.0}})";
    std::string groups;
    for (const auto& [id, name, end, further] : builtIns) {
        // The id of a built-in skill is that of its group less 10000, so group 3030102 holds skill
        // 3020102. The comma before the further parameters is left out when there are none, as for
        // 3031401, whose paramDic ends after "et".
        groups += fmt::format(
            R"({}{{"id":{},"name":"{}","isGroup":false,"timeAxis":20.0,"skillList":[{{"id":{},"name":"{}",)"
            R"("paramDic":{{"st":0.0,"et":{}{}{}}},"subBarrageList":null}}],"gridPos":-1,{})",
            groups.empty() ? "" : ",", id, name, id - 10000, name, end, further.empty() ? "" : ",", further, trigger);
    }
    // The record a monster gets when the file has none for it: one group with id 1, no skills and
    // no cell yet.
    const auto firstGroup = [&](int monsterId) {
        return fmt::format(R"({{"monsterId":{},"skillGroups":[{{"id":1,"name":"技能组1","isGroup":false,)"
                           R"("timeAxis":20.0,"skillList":[],"gridPos":-1,{}]}})",
                           monsterId, trigger);
    };

    OpenSmall();  // which gives no cell to a group, nor the laser its later parameters, before a save
    EXPECT_EQ(Bytes(groupFile), fmt::format("{}[{}]", byteOrderMark, groups));
    EXPECT_EQ(Bytes(monsterFile), fmt::format("{}[{},{}]", byteOrderMark, firstGroup(7), firstGroup(8)));
}

TEST_F(Editor, TheStartAddsWhatTheFilesLackAndLaserParametersWaitForASave) {
    // The ids are out of order, and one is that of a built-in group with a different name, so both
    // the sorting and the precedence of the file can be seen.
    Put(groupFile, R"([{"id": 9999999}, {"id": 3030104, "name": "Mine", "isGroup": true}])");
    OpenSmall(R"([{"skillList": [{"id": 3020550, "paramDic": {"minTime": 5}}]}])");

    const auto groups = ParseSkillGroups(Bytes(groupFile));
    // There are 21 built-in groups. The file already had one of them, 3030104, and adds 9999999,
    // which makes 21 + 1 = 22.
    ASSERT_EQ(groups->size(), 22u);
    EXPECT_TRUE(std::ranges::is_sorted(*groups, {}, &SkillGroupData::id));
    // Index 3 after sorting is 3030104. A built-in group is added only if its id is missing, so
    // the name from the file stays.
    EXPECT_EQ(groups->at(3)->name, "Mine");
    EXPECT_TRUE(Bytes(monsterFile).starts_with(byteOrderMark));
    // Index 1 is monster 8, for which the file had no record.
    EXPECT_EQ(ParseMonsterSkills(Bytes(monsterFile))->at(1)->skillGroups->at(0)->name, "技能组1");

    // Skill 3020550 is the laser's. The start writes it back with just the parameter it came with;
    // the save then appends maxAngle and leaves minTime at 5.
    EXPECT_NE(Bytes(monsterFile).find(R"({"minTime":5.0})"), std::string::npos);
    Click(At("btnSave"));
    EXPECT_NE(Bytes(monsterFile).find(R"({"minTime":5.0,"maxAngle":60.0})"), std::string::npos);
}

TEST_F(Editor, AGroupIsAddedMovedEditedAndSaved) {
    OpenSmall();
    // The button for adding a base group stays hidden until move mode or the skill panel gives it
    // something to add to.
    EXPECT_FALSE(BaseRow("弹幕").Get("btnAdd").ActiveSelf());
    Click(At("uiPreview/btnMove"));
    Click(BaseRow("弹幕").Get("btnAdd"));
    // Cell 6 belongs to the monster's first group, so the added one went to 7. This click takes it
    // in hand, and the click on the free cell 14 puts it down.
    Click(Cell(7));
    Click(Cell(6));  // taken, so the group stays in hand
    EXPECT_EQ(Cell(7).Get("btnGroup").GetComponent<Image>().color, green);
    Click(Cell(14));

    Click(Cell(14).Get("btnTrigger"));
    Type(At("uiCreateTriggerDialog/box/inputName"), "Enraged");
    Type(Param(At("uiCreateTriggerDialog/box/pane/content"), "stage"), "2");
    Type(Param(At("uiCreateTriggerDialog/box/pane/content"), "symbol"), "999");
    Click(At("uiCreateTriggerDialog/box/btnClose"));
    EXPECT_EQ(TextOf(Cell(14).Get("btnTrigger/labStage")), "阶段2");
    // A symbol of 999 leaves the button in the default colour.
    EXPECT_EQ(Cell(14).Get("btnTrigger").GetComponent<Image>().color, Color());

    Click(Cell(14).Get("btnGroup/edit"));
    Click(At("btnSkillSlot"));  // ends move mode, so that adding appends a skill
    Click(BaseRow("跳跃").Get("btnAdd"));
    Click(SlotRow("跳跃").Get("btnUp"));
    // With two skills the first click already brings this one to the top. The second has nowhere
    // to move it and must leave the order alone.
    Click(SlotRow("跳跃").Get("btnUp"));
    Type(SlotRow("弹幕").Get("inputSt"), "5");
    Type(SlotRow("弹幕").Get("inputEt"), "10");
    // Enter submits the axis at once, because the bar is measured without another click.
    Enter(At("uiSlot/inputTimeAxis"), "25");
    const auto& bar = SlotRow("弹幕").Get("imgBg").GetComponent<RectTransform>();
    // The row is 700 px wide for 25 s, so a second takes 28 px. The window from 5 to 10 starts at
    // 5 * 28 = 140 and is (10 - 5) * 28 = 140 wide.
    EXPECT_EQ(bar.AnchoredPosition().x, 140);
    EXPECT_EQ(bar.Size().x, 140);

    Click(SlotRow("弹幕").Get("name"));
    Type(Param(Blocks().Child(0).Get("paramLayout"), "hitRate"), "0.7");
    Type(Param(Blocks().Child(0).Get("paramLayout"), "barrageId"), "3");
    // Also ends the edit of barrageId, which was typed without Enter, so the value must reach the
    // skill before the file is written.
    Click(At("btnSave"));

    // Monster 7 comes first, and the added group follows the one from the start. The pointer is
    // copied, since the parsed list itself is a temporary.
    const auto saved = ParseMonsterSkills(Bytes(monsterFile))->at(0)->skillGroups->at(1);
    EXPECT_EQ(saved->gridPos, 14);
    EXPECT_EQ(saved->timeAxis, 25);
    EXPECT_EQ(saved->triggerName, "Enraged");
    EXPECT_EQ(saved->Skills().at(0)->Type(), ESkillType::JumpMove);
    // The new values belong to the monster's copy of the skill. The base group in the other file
    // must still have its own, which the next line checks.
    EXPECT_NE(Bytes(monsterFile).find(R"({"st":5.0,"et":10.0,"hitRate":0.7,"barrageId":3.0,)"), std::string::npos);
    EXPECT_NE(Bytes(groupFile).find(R"({"st":0.0,"et":1.0,"hitRate":1.0,"barrageId":-1.0,)"), std::string::npos);
}

TEST_F(Editor, SubCurtainsAreOfferedAddedEditedAndDeleted) {
    OpenSmall(
        R"([{"skillList": [{"name": "Fan", "paramDic": {"st": 0, "et": 1, "a": 0, "b": 0, "subBarrage": -1}}]}])");
    Click(Cell(6).Get("btnGroup/edit"));
    Click(SlotRow("Fan").Get("name"));
    Node& block = Blocks().Child(0);
    // With subBarrage at -1 the block has no button for sub-curtains. Entering 1 shows it and
    // makes the block 50 px taller, from 310 to 360.
    EXPECT_EQ(HeightOf(block), 310);
    EXPECT_FALSE(block.Get("btnSubBarrage").ActiveSelf());
    Enter(Param(block.Get("paramLayout"), "subBarrage"), "1");
    EXPECT_EQ(HeightOf(block), 360);

    Click(block.Get("btnSubBarrage"));
    Click(At("uiBarrage/box/btnCreateBarrage"));
    Click(At("uiBarrage/box/btnCreateBarrage"));
    const Node& sets = At("uiBarrage/box/pane/content");
    // The value goes into the second set and the first is then deleted, so the check at the end
    // tells whether the edit stayed with the right set once the rows had moved up.
    Type(Param(RowOf(sets, "labName", "子弹幕2").Get("paramLayout"), "barrageId"), "4");
    Click(RowOf(sets, "labName", "子弹幕1").Get("btnDelete"));

    EXPECT_EQ(sets.ChildCount(), 1);
    const auto& left = Groups().at(0)->Skills().at(0)->SubBarrages();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->At(SkillParam::barrageId), 4);
}

TEST_F(Editor, ASavedSubCurtainBurstsInABattle) {
    constexpr const char* singleShot = "1";
    constexpr const char* burstOfSix = "7";
    Open();
    // The dummy exists in the fixture's own tables, so the start has given it a record with one
    // group in cell 6.
    Tool().SetCurMonsterId(dummyMonster);
    Click(Cell(6).Get("btnGroup/edit"));
    Click(BaseRow("弹幕").Get("btnAdd"));
    Click(SlotRow("弹幕").Get("name"));
    Node& block = Blocks().Child(0);
    Enter(Param(block.Get("paramLayout"), "barrageId"), singleShot);
    Enter(Param(block.Get("paramLayout"), "barrageFly"), "1");
    Enter(Param(block.Get("paramLayout"), "subBarrage"), "1");
    block.Get("btnSubBarrage").GetComponent<Button>().onClick.Raise();  // below the pane's edge
    Click(At("uiBarrage/box/btnCreateBarrage"));
    Enter(Param(At("uiBarrage/box/pane/content").Child(0).Get("paramLayout"), "barrageId"), burstOfSix);
    Click(At("uiBarrage/box/btnClose"));
    Click(At("btnSave"));

    // Reads the saved file back and hands its groups to the battle as JSON, so the bullets below
    // come from what was written and not from the editor's memory.
    const auto saved = ParseMonsterSkills(Bytes(monsterFile));
    const auto dummy = std::ranges::find(*saved, dummyMonster, &MonsterSkillData::monsterId);
    SetSkillGroups(dummyMonster, ToJson((*dummy)->skillGroups));
    EnterArena();
    SpawnDummy({0, 8});
    ASSERT_TRUE(RunUntil([] { return !Living<EnemyBullet>().empty(); }));
    RunFor(0.9f);
    // Counted from the first bullet: at 0.9 s it is still alone, and by 1.1 s the six of the
    // sub-curtain have joined it, 1 + 6 = 7. The burst therefore falls about one second after the
    // shot.
    EXPECT_EQ(Living<EnemyBullet>().size(), 1u);
    RunFor(0.2f);
    EXPECT_EQ(Living<EnemyBullet>().size(), 7u);
}

TEST_F(Editor, TextThatWillNotDoIsReportedAndChangesNothing) {
    OpenSmall();
    Enter(At("uiMonster/inputMonsterId"), "9");
    EXPECT_TRUE(LastLogged("怪物id不存在"));
    EXPECT_EQ(Tool().CurMonsterId(), 7);

    // Saved once before the bytes are taken, so the comparison at the end shows only what the
    // rejected input might have changed.
    Click(At("btnSave"));
    const std::string before = Bytes(groupFile);
    Click(At("btnSkillSlot"));
    // Opens the base group itself rather than a copy in a monster, so an accepted value would show
    // up in the group file.
    Click(BaseRow("跳跃").Get("name"));
    // Nothing at all, a number with a letter after it, a text that parses as a float but is not a
    // number, and one beyond the range of a float.
    for (const char* text : {"", "1x", "nan", "1e99"}) {
        for (const Node* input : {&At("uiSlot/inputTimeAxis"), &SlotRow("跳跃").Get("inputEt"),
                                  &Param(Blocks().Child(0).Get("paramLayout"), "jumpDownT")}) {
            // Taken before typing, because the field has to return to this text after the refusal.
            const std::string shown = input->GetComponent<InputField>().GetText();
            Enter(*input, text);
            EXPECT_TRUE(LastLogged("输入格式不正确"));
            EXPECT_EQ(input->GetComponent<InputField>().GetText(), shown);
        }
    }
    Click(BaseRow("跳跃").Get("btnRename"));
    Enter(BaseRow("跳跃").Get("inputName"), "");
    EXPECT_TRUE(LastLogged("请输入技能组名称"));
    Click(At("btnSave"));
    EXPECT_TRUE(Bytes(groupFile) == before);
}

TEST_F(Editor, PickedSkillsBecomeABaseGroupOfCopies) {
    OpenSmall(R"([{"skillList": [{"name": "A"}, {"name": "B"}, {"name": "C"}]}])");
    Click(Cell(6).Get("btnGroup/edit"));
    Click(At("btnStartCopy"));
    // A second click on a skill takes it out again: C, B, A, B leaves C and A, in the order in
    // which they were picked.
    for (const char* name : {"C", "B", "A", "B"}) Click(SlotRow(name).Get("name"));
    Click(At("btnEndCopy"));
    Node& dialog = At("uiCreateGroupDialog/box");
    Type(dialog.Get("inputName"), "Pair");
    // Each refusal leaves copy mode on and the picked skills in place, so the valid id afterwards
    // needs no new picking. 3030101 is taken by a built-in group.
    for (const auto& [id, message] :
         {std::pair("", "请输入id"), {"x", "输入格式不正确"}, {"3030101", "技能组id已存在: 3030101"}}) {
        Type(dialog.Get("inputId"), id);
        Click(dialog.Get("btnConfirm"));
        EXPECT_TRUE(LastLogged(message)) << message;
        EXPECT_TRUE(Tool().IsCopyModel());
    }
    Type(dialog.Get("inputId"), "5");
    Click(dialog.Get("btnConfirm"));
    EXPECT_FALSE(Tool().IsCopyModel());

    // The list is ordered by id, and 5 is lower than the built-in ids, so the new group is in
    // front.
    const auto made = Tool().Files().SkillGroupDatas().front();
    ASSERT_EQ(made->Skills().size(), 2u);
    EXPECT_EQ(made->Skills()[0]->name, "C");
    // The second picked skill is A, the first in the source group. Different pointers mean that
    // later edits of one do not reach the other.
    EXPECT_NE(made->Skills()[1], Groups().at(0)->Skills().at(0));

    Click(BaseRow("Pair").Get("btnRename"));
    Enter(BaseRow("Pair").Get("inputName"), "Duo");
    Click(BaseRow("Duo").Get("btnDelete"));
    EXPECT_FALSE(Tool().Files().CheckHasBaseGroup(5));
}

TEST_F(Editor, PastingGivesCopiesOfTheGroupsAsTheyAreThen) {
    OpenSmall(R"([{"name": "Kept"}, {"name": "Dropped"}])");
    // Nothing has been copied yet, so the two groups must stay as they are.
    Click(At("btnPasteAll"));
    ASSERT_EQ(Groups().size(), 2u);
    Click(At("btnCopyAll"));
    // Deleted after the copy. Pasting reads the source monster's groups at the time of the paste,
    // so "Dropped" must not turn up in Eight.
    Click(Cell(7).Get("btnGroup/btnDelete"));

    Click(At("uiPreview/btnMove"));
    Click(Cell(6));
    // Pastes a monster's groups onto itself while one of them is in hand. The list is replaced by
    // copies, so the group in hand has to be let go, or it would refer to one that is no longer in
    // the list.
    Click(At("btnPasteAll"));
    EXPECT_EQ(Tool().CurSkillGroupData(), nullptr);
    const auto own = Groups().at(0);

    ChooseMonster("Eight");
    Click(At("btnSkillSlot"));
    Click(At("btnPasteAll"));
    EXPECT_TRUE(LastLogged("请在技能树面板操作该功能"));
    Click(At("btnSkillPreview"));
    Click(At("btnPasteAll"));
    // Eight had a group from the start. A paste replaces the list instead of adding to it, which
    // leaves one.
    ASSERT_EQ(Groups().size(), 1u);
    EXPECT_EQ(Groups()[0]->name, "Kept");
    EXPECT_NE(Groups()[0], own);
}

TEST_F(Editor, ABuiltInGroupSurvivesTheLossOfItsOnlySkill) {
    OpenSmall();
    Click(At("btnSkillSlot"));
    Click(BaseRow("跳跃").Get("name"));
    Click(SlotRow("跳跃").Get("btnDelete"));
    Click(BaseRow("跳跃").Get("name"));
    Click(At("btnSave"));
    // Loads the files again. The start looks for missing ids, not for missing skills, so the
    // emptied group 3030102, second by id, is not filled up again.
    Open();
    EXPECT_TRUE(Tool().Files().SkillGroupDatas().at(1)->Skills().empty());
}

TEST_F(Editor, RecordsWithoutListsMapsOrATimeAxisCanBeEdited) {
    Put(groupFile, R"([{"id": 5, "name": "Listless"}])");
    // The first group has an axis of 0 s, for which no number of pixels per second exists, and a
    // skill without parameters. The second group lacks every field.
    OpenSmall(R"([{"timeAxis": 0, "skillList": [{"name": "Bare"}]}, {}])");
    Click(Cell(6).Get("btnTrigger"));
    Click(At("uiCreateTriggerDialog/box/btnClose"));
    Click(Cell(6).Get("btnGroup/edit"));
    Click(SlotRow("Bare").Get("name"));
    EXPECT_EQ(HeightOf(Blocks().Child(0)), 170);
    // Showing a skill must not create the missing map, or opening the editor and saving would
    // change the file. The first value entered creates it.
    EXPECT_EQ(Groups().at(0)->Skills().at(0)->paramDic, nullptr);
    Enter(SlotRow("Bare").Get("inputEt"), "3");
    EXPECT_EQ(Groups().at(0)->Skills().at(0)->Params().At(SkillParam::et), 3);

    Tool().OpenMonsterGroup(Groups().at(1));
    Click(BaseRow("Listless").Get("btnAdd"));
    // The base group has no skills to give, so the open group's missing list stays missing. Adding
    // a group that has a skill creates the list.
    EXPECT_EQ(Groups().at(1)->skillList, nullptr);
    Click(BaseRow("跳跃").Get("btnAdd"));
    EXPECT_EQ(Groups().at(1)->Skills().size(), 1u);

    Click(At("btnSkillPreview"));
    Click(At("uiPreview/btnMove"));
    Click(BaseRow("Listless").Get("btnAdd"));
    ASSERT_EQ(Groups().size(), 3u);
    EXPECT_EQ(Groups()[2]->skillList, nullptr);  // a copy of a missing list, not an empty one
}

TEST_F(Editor, ABarSpansItsSkillsWindowEvenPastTheEndsOfTheAxis) {
    OpenSmall(R"([{"skillList": [{"name": "Inside", "paramDic": {"st": 5, "et": 10}},
                                 {"name": "Beyond", "paramDic": {"st": -5, "et": 30}}]}])");
    Click(Cell(6).Get("btnGroup/edit"));
    // The pixel values below rest on this width: 700 px over 20 s. The group names no timeAxis and
    // so gets the default of 20.
    ASSERT_EQ(SlotRow("Inside").GetComponent<RectTransform>().Size().x, 700);
    // On an axis of 20 s, 35 px to the second.
    for (const auto& [name, x, width] : {std::tuple("Inside", 175, 175), {"Beyond", -175, 1225}}) {
        // Positions are not cut off at the ends of the axis: -5 * 35 = -175, and (30 - -5) * 35 =
        // 1225, wider than the row.
        const auto& bar = SlotRow(name).Get("imgBg").GetComponent<RectTransform>();
        EXPECT_EQ(bar.AnchoredPosition().x, x) << name;
        EXPECT_EQ(bar.Size().x, width) << name;
    }
}

TEST_F(Editor, EnteringTheGameLeavesTheEditorAndBoots) {
    Open();
    Click(At("btnEnterGame"));
    EXPECT_TRUE(RunUntil([] { return AppContext::IsReady(); }));
    // FindInstance() can answer that there is no editor, which is what is expected once its scene
    // has been left.
    EXPECT_EQ(UIMonsterEditor::FindInstance(), nullptr);
}

// The usable cells run from 6 to 89, which is 84 of them for 85 groups. Of two groups on cell 10
// the later keeps it and the earlier moves to 6. Groups 2 to 4 take 7 to 9, and from group 5 on
// the cell is the index plus 6, so group 83 gets 89 and group 84 finds none.
TEST(EditorGrid, GroupsGetTheLowestFreeCellsUntilTheGridIsFull) {
    SharedList<SkillGroupData> groups;
    for (int i = 0; i < 85; ++i) groups.push_back(MakeSkillGroup(i, ""));
    groups[0]->gridPos = groups[1]->gridPos = 10;
    SkillGrid::CheckSkillGroupGridPos(groups);
    EXPECT_EQ(groups[0]->gridPos, 6);
    EXPECT_EQ(groups[1]->gridPos, 10);
    EXPECT_EQ(groups[83]->gridPos, 89);
    EXPECT_EQ(groups[84]->gridPos, SkillGrid::noCell);
}

}  // namespace
}  // namespace horde

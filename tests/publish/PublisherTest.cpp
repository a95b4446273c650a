/*
 * Follows content from a table's source text to the pack on the server, and sound recipes from
 * their JSON to samples and WAV bytes. The first tests call the packing steps directly and read
 * the result back through PackUtil, as its users would. The two on the Publishing fixture run
 * PublishPack on whole folders: once on the content as it stands, then on copies with one slip
 * each. The sound tests share two helpers, one that turns a recipe into samples and one that
 * measures pitch by counting.
 */
#include <set>

#include "engine/io/Crypto.h"
#include "engine/io/Json.h"
#include "framework/Debug.h"
#include "framework/PackUtil.h"
#include "framework/StringEncrypt.h"
#include "publish/ContentSlips.h"
#include "publish/Pack.h"
#include "publish/Synth.h"
#include "support/EngineFixture.h"
#include "support/FailureOf.h"

namespace horde {
namespace {

using Publisher = EngineFixture;

// Parsing and synthesis run in one call, so a recipe refused by either step throws out of here,
// which the checks of bad recipes below rely on.
std::vector<float> SamplesOf(std::string_view recipe) {
    return Synthesise(FromJson<SoundRecipe>(recipe));
}

// Counts the steps from below zero to zero or above. A plain wave makes one in each cycle, so the
// count over one second of samples is its pitch in hertz, and silence gives 0. Starting at index 1
// lets an empty or single-sample span give 0 too.
int RisesThroughZero(std::span<const float> samples) {
    int rises = 0;
    // Strict on one side only, so a sample of exactly 0 is not counted twice: 0, 1, 0, -1, 0, 1
    // has one rise, from -1 to 0. A wave that starts at 0 does not have its first rise counted.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises;
}

// Packs one small table and a module, stores the pack where PackUtil looks for it, and reads the
// entries back. The module's bytes are just the text "code", as packing and signing do not need a
// real one.
TEST_F(Publisher, ThePackHoldsTheTablesInTheGamesFormatAndASignedModule) {
    const Ed25519::KeyPair keys = Ed25519::MakeKeyPair();
    // The source mixes what an editor may leave: an empty last cell, one line ending in \r\n among
    // others in \n, a blank line and a final line end.
    const TableSources tables = {{"Things", "Id/id\tName/name\n1\t\r\n\n2\tb\n"}};
    // The pack must be in place before prepare is given its path, and the entries are asked for
    // only after that.
    ReplaceFile(PackUtil::StoredPack(), MakePack(tables, "code", keys.privateKey));
    PackUtil::prepare(PackUtil::StoredPack());

    // Tabs become |*| and line ends become \r\n. The blank line is gone and nothing follows the
    // last row, but the empty cell of row 1 keeps its separator, so that the row still has two
    // cells.
    EXPECT_EQ(PackUtil::Get("Things.txt"), "Id/id|*|Name/name\r\n1|*|\r\n2|*|b");
    EXPECT_EQ(PackUtil::Get("HotUpdate.dll.bytes"), "code");
    // The signature is an entry of its own, made over the module's bytes with the private key and
    // checked here with the public half of the same pair.
    EXPECT_TRUE(Ed25519::Verify(keys.publicKey, "code", PackUtil::Get("HotUpdate.dll.sig")));
}

// Calls TableText alone, without a pack, on sources that would come out of the game's format with
// other cells or rows than they were written with.
TEST_F(Publisher, ATableThatWouldNotLoadAsWrittenIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> faults[] = {
        {"\n", "Things has no head"},          {"A/a\n\n1\t2", "Things, line 3"},
        {"A/a\tB/b\n1|*|2", "Things, line 2"}, {"A/a\tB/b\n1|*\t2", "Things, line 2"},
        {"A/a\n1\r2", "Things, line 2"},       {"A/a\tb\n1\t2", "Things, line 1"},
        {"A/a\t\n1", "Things, line 1"},
    };
    for (const auto& [source, message] : faults) {
        const std::string failure = FailureOf([&] { TableText("Things", source); });
        // Only the start is compared, which leaves the wording after the place free. The source is
        // printed because several of these faults expect the same place.
        EXPECT_TRUE(failure.starts_with(message)) << source << ": " << failure;
    }
}

// The counterpart of the slips below: it shows that the unchanged content passes, so a refusal
// there comes from the slip and not from the content.
TEST_F(Publishing, TheSampleContentIsPublishedWithItsDigest) {
    const TemporaryFolder server;
    PublishPack(CheckoutContent(), "code", Ed25519::MakeKeyPair().privateKey, server.path);

    const std::string pack = ReadBytes(server.path / "Lua.pack");
    // The digest is worked out again from the bytes that were written, so the two files must
    // belong together and not merely both exist.
    EXPECT_EQ(ReadText(server.path / "Lua.meta"), StringEncrypt::PackDigest(pack));
    // Opens the pack from memory under a name of its own, so this test needs neither a stored pack
    // nor a call to prepare.
    const PackUtil::InMemory entries(pack, "Lua.pack");
    EXPECT_TRUE(entries.Contains("MonsterConfig.txt"));
    EXPECT_EQ(entries.Get("HotUpdate.dll.bytes"), "code");
}

// Each slip stands for one way in which content can be broken, from a missing file to a number out
// of range, and names the file and, where there is one, the row, column or JSON path that the
// build must report.
TEST_F(Publishing, ContentThatTheGameCouldNotLoadIsNamedAndNoPackIsLeft) {
    // Edit changes only the first match in a file, so the search texts carry tabs, line ends or
    // neighbouring cells to land on the row and column that the message names. If the content
    // changes, a text may match elsewhere or not at all. Messages that stop at "names no row of "
    // leave the table's name open. The edit to monsterSped stands twice because one failure must
    // tell both the unknown column and the lacking one.
    const ContentSlip slips[] = {
        {[](const ContentCopy& copy) { std::filesystem::remove(copy.path() / "tables/MonsterConfig.tsv"); },
         "/tables/MonsterConfig.tsv is missing"},
        {[](const ContentCopy& copy) { copy.Edit("tables/TutorialConfig.tsv", "\n", "\tno field\n"); },
         "/tables/TutorialConfig.tsv: TutorialConfig, line 1: "},
        {[](const ContentCopy& copy) { copy.Edit("tables/LevelConfig.tsv", "\tMap1\t", "\tFoo\t"); },
         "/tables/LevelConfig.tsv row 201001: map \"Foo\" names no template"},
        {[](const ContentCopy& copy) {
             // The row gives just the name NormalJelly while the template lies in a subfolder, so
             // the message points to the row that asks for it and not to a file path.
             std::filesystem::remove(copy.path() / "templates/monsters/common/NormalJelly.json");
         },
         "/tables/MonsterConfig.tsv row 1001: path \"NormalJelly\" names no template"},
        {[](const ContentCopy& copy) { std::filesystem::remove(copy.path() / "templates/windows/UIGame.json"); },
         "/tables/UIConfig.tsv row UIGame: uiName \"UIGame\" names no template"},
        {[](const ContentCopy& copy) { copy.Edit("text/Barrage.txt", ",0,0,0,0,1,0;\n3,", ",0,0,0,0;\n3,"); },
         "/text/Barrage.txt: bullet curtains, record 2 (line 2): too few fields"},
        {[](const ContentCopy& copy) { copy.Edit("Resources/MonsterSkill/monsterSkill.json", "\"skillList\":[", "["); },
         "/Resources/MonsterSkill/monsterSkill.json: parse error at line 1"},
        {[](const ContentCopy& copy) {
             // The old value moves to a key "was", which keeps the JSON well formed: what is
             // refused is the text "x" where an id belongs, not the syntax.
             copy.Edit("Resources/MonsterSkill/skillGroup.json", "\"id\":", "\"id\":\"x\",\"was\":");
         },
         "/Resources/MonsterSkill/skillGroup.json: 0.id: "},
        {[](const ContentCopy& copy) { copy.KeepHead("tables/LevelConfig.tsv"); },
         "/tables/LevelConfig.tsv holds no rows below its head, and every start needs them"},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/BulletConfig.tsv", "301010100"); },
         "/tables/HeroSkillConfig.tsv row 301010100, column skillBulletId: 301010100 names no row of "},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/HeroSkillConfig.tsv", "301010100"); },
         "/tables/HeroSkillConfig.tsv has no row 301010100, the weapon of a new player"},
        {[](const ContentCopy& copy) { copy.Edit("tables/MonsterConfig.tsv", "\tNormalJelly\t", "\tExp\t"); },
         "/tables/MonsterConfig.tsv row 1001: path \"Exp\" is no Enemy"},
        {[](const ContentCopy& copy) { copy.KeepHalf("templates/maps/Map1.json"); },
         "/templates/maps/Map1.json: parse error at line "},
        {[](const ContentCopy& copy) { copy.KeepHalf("templates/windows/UIGame.json"); },
         "/templates/windows/UIGame.json: parse error at line "},
        {[](const ContentCopy& copy) { copy.KeepHalf("templates/monsters/Monster.json"); },
         "/templates/monsters/common/NormalJelly.json: "},
        // Read by the game only as it goes: each cell, each field below a template's root, each scene.
        {[](const ContentCopy& copy) { copy.Edit("tables/BulletConfig.tsv", "\t7\t1.5\t", "\t7\t1,5\t"); },
         "/tables/BulletConfig.tsv, line 2, row 301010100, column magnification: \"1,5\": expected a number"},
        {[](const ContentCopy& copy) { copy.Edit("tables/MonsterConfig.tsv", "\t3\t1\t20\t", "\t3\t1\ttwenty\t"); },
         "/tables/MonsterConfig.tsv, line 2, row 1001, column monsterHp: \"twenty\": expected an integer"},
        {[](const ContentCopy& copy) {
             copy.Edit("tables/MonsterConfig.tsv", "\n1002\t", "\n\n1001\tJelly\tNormalJelly\t\t3\t1\t5000\n1002\t");
         },
         "/tables/MonsterConfig.tsv, line 4, row 1001: line 2 has this key already"},
        {[](const ContentCopy& copy) {
             // The number stays 26 and only its type changes. The path in the message runs from
             // the template's root through child nodes and components down to the field.
             copy.Edit("templates/windows/UIGame.json", "\"fontSize\": 26", "\"fontSize\": \"26\"");
         },
         "/templates/windows/UIGame.json: children.top.children.wave.components.Text.fontSize: "},
        {[](const ContentCopy& copy) {
             // The new member goes in front of those that the node has. Its trailing comma needs
             // at least one to follow, or the slip would be a syntax error instead of a wrong
             // type.
             copy.Edit("templates/monsters/common/NormalJelly.json", "\"ani\": {", "\"ani\": { \"scale\": \"big\",");
         },
         "/templates/monsters/common/NormalJelly.json: children.scaleNode.children.body.children.ani.scale: "},
        {[](const ContentCopy& copy) {
             // A misspelt member is an error in itself; if it were skipped, the node would quietly
             // keep its usual scale.
             copy.Edit("templates/monsters/common/NormalJelly.json", "\"body\": {", "\"body\": { \"scael\": 2,");
         },
         "/templates/monsters/common/NormalJelly.json: children.scaleNode.children.body.scael: a node has no such "
         "member"},
        {[](const ContentCopy& copy) { copy.Edit("templates/windows/UIGame.json", "\"fontSize\"", "\"fontSzie\""); },
         "/templates/windows/UIGame.json: children.top.children.wave.components.Text.fontSzie: no such field"},
        {[](const ContentCopy& copy) { copy.KeepHalf("scenes/Game.json"); }, "/scenes/Game.json: parse error at line "},
        {[](const ContentCopy& copy) { copy.Edit("scenes/Game.json", "\"/Camera\"", "\"/Kamera\""); },
         "/scenes/Game.json: children.GameView.components.GameView.cameraLogic: no node \"/Kamera\""},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/HeroSkillAnimation.tsv", "301010100"); },
         "/tables/HeroSkillConfig.tsv row 301010100: a starting weapon, or its super, with no row in "},
        {[](const ContentCopy& copy) { copy.Edit("tables/LevelGroupConfig.tsv", "\t30\t1001\t", "\t30\t1999\t"); },
         "/tables/LevelGroupConfig.tsv row 201001011, column monsterID: 1999 names no row of "},
        // Levels and monsters, made as a battle makes them.
        {[](const ContentCopy& copy) { copy.CopyRow("tables/LevelConfig.tsv", "201001", "201008"); },
         "/tables/LevelConfig.tsv row 201008: its common battle has no waves"},
        {[](const ContentCopy& copy) { copy.Edit("tables/LevelConfig.tsv", "\t1\n201002\t", "\t7\n201002\t"); },
         "/tables/LevelConfig.tsv row 201001, column levelupType: 7 names no rows of "},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/LevelChallenge.tsv", "301001"); },
         "/tables/LevelConfig.tsv row 301001, column lvType: 1 makes it a challenge, whose battle takes its waves and "
         "curve from the row of its id, and 301001 names no row of "},
        {[](const ContentCopy& copy) {
             // Breaks the link from the row that refers. The next slip breaks the same kind of
             // link from the other end, by removing the row referred to.
             copy.Edit("tables/LevelGroupConfig.tsv", "\n201001012\t20100101\t", "\n201001012\t20100109\t");
         },
         "/tables/LevelGroupConfig.tsv row 201001012, column rushId: 20100109 names no row of "},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/LevelProcessConfig.tsv", "20100103"); },
         "/tables/LevelGroupConfig.tsv row 201001031, column rushId: 20100103 names no row of "},
        {[](const ContentCopy& copy) {
             // The row still names monster 3001, so its references all hold. The complaint falls
             // on the level instead, because whether a boss comes shows only when the level's
             // battle is taken as a whole.
             copy.Edit("tables/LevelGroupConfig.tsv", "\t3001\t1\t1\tfalse\t[-1]\t5\t1\t[0]\t1\t1\t1\t",
                       "\t3001\t1\t1\tfalse\t[-1]\t5\t1\t[0]\t0\t0\t0\t");
         },
         "/tables/LevelConfig.tsv row 201001: no boss comes in its common battle"},
        {[](const ContentCopy& copy) {
             // Positions in the path count from 0, so this is the first skill of monster 1001's
             // first group. Only the first use of the id is changed.
             copy.Edit("Resources/MonsterSkill/monsterSkill.json", "\"id\":3020101", "\"id\":3020199");
         },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1001, skillGroups.0.skillList.0.id: 3020199 makes no "
         "skill"},
        {[](const ContentCopy& copy) {
             // The file writes its ids as decimals, 99.0, and the message gives the whole number
             // 99. The text first matches in the second skill of monster 1004, hence index 1.
             copy.Edit("Resources/MonsterSkill/monsterSkill.json", "\"barrageId\":1.0", "\"barrageId\":99.0");
         },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1004, skillGroups.0.skillList.1.paramDic.barrageId: 99 "
         "names no curtain of "},
        {[](const ContentCopy& copy) {
             // A curtain may also be named one level deeper, in a skill's list of further
             // curtains, and the check must follow it there. The opening bracket in the search
             // text picks the first entry of such a list.
             copy.Edit("Resources/MonsterSkill/monsterSkill.json", "[{\"hitRate\":1.0,\"barrageId\":7.0",
                       "[{\"hitRate\":1.0,\"barrageId\":77.0");
         },
         "/Resources/MonsterSkill/monsterSkill.json: monster 3003, "
         "skillGroups.4.skillList.0.subBarrageList.0.barrageId: "
         "77 names no curtain of "},
        {[](const ContentCopy& copy) {
             // A skill that calls a monster refers to a row of another file, so the JSON can be
             // sound in itself and still name a monster that does not exist.
             copy.Edit("Resources/MonsterSkill/monsterSkill.json", "\"callMonsterId\":1005.0",
                       "\"callMonsterId\":1999.0");
         },
         "/Resources/MonsterSkill/monsterSkill.json: monster 3003, skillGroups.3.skillList.0.paramDic.callMonsterId: "
         "1999 names no row of "},
        // Weapons and equipment, each made as a battle makes it, at each level, with its super and its skills.
        {[](const ContentCopy& copy) {
             // Takes away level 3 and those above it, so that the levels end early without a gap.
             // A level's row is the skillID plus the level: 301010100 + 3 is 301010103, the first
             // one found missing.
             for (const char* level : {"301010103", "301010104", "301010105"}) {
                 copy.RemoveRow("tables/HeroSkillLevelConfig.tsv", level);
             }
         },
         "/tables/HeroSkillConfig.tsv row 301010100, column skillID: its level 3 is the level row of its skillID + 3, "
         "and 301010103 names no row of "},
        {[](const ContentCopy& copy) {
             // The 0 in the next cell is part of the search text, so that it matches the
             // superSkill cell and not another place where 301020100 stands.
             copy.Edit("tables/HeroSkillConfig.tsv", "\t301020100\t0\t", "\t301029900\t0\t");
         },
         "/tables/HeroSkillConfig.tsv row 301010100, column superSkill: 301029900 names no row of "},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/ParameterDescConfig.tsv", "2"); },
         "/tables/HeroSkillLevelConfig.tsv row 301010101, column parameter3: 2 names no row of "},
        {[](const ContentCopy& copy) {
             // With superSkill equal to its own skillID, the row counts as a super weapon. Its
             // commonSkill, left at 0, then has to name a weapon, so the message is about a column
             // that this slip did not touch.
             copy.Edit("tables/HeroSkillConfig.tsv", "\t301020100\t0\t", "\t301010100\t0\t");
         },
         "/tables/HeroSkillConfig.tsv row 301010100, column commonSkill: its superSkill is its own skillID, which "
         "makes "
         "it a super weapon; a super's commonSkill names the weapon that it replaces, and 0 names no row of "},
        {[](const ContentCopy& copy) {
             // Adds a whole row whose cells refer to ids used by its neighbours, so that the new
             // id itself is what is refused: a row alone does not make a weapon, the game must
             // have one for its skillID.
             copy.Edit("tables/HeroSkillConfig.tsv", "\n301031200\t",
                       "\n301031300\tTrial\t\t\t301031200\tfalse\t301041200\t0\t4\t3\t2\tfalse\n301031200\t");
         },
         "/tables/HeroSkillConfig.tsv row 301031300: skillID 301031300 is no weapon that the game has, so taking it "
         "would add nothing"},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/EquipSkillConfig.tsv", "6003"); },
         "/tables/EquipConfig.tsv row 5020301, column skillId: 6003 names no row of "},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/EquipSkillConfig.tsv", "6005"); },
         "/tables/EquipConfig.tsv row 5020501, column skillId: 6005 names no row of "},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/DailyChallenge.tsv", "201001"); },
         "/tables/LevelConfig.tsv row 201001, column id: a gold battle takes its monsters' factors from the row of the "
         "chapter played last, and 201001 names no row of "},
        // Numbers that the game reads and a battle cannot play.
        {[](const ContentCopy& copy) { copy.Edit("tables/MonsterConfig.tsv", "\t20\t8\t1.2\t", "\t20\t8\t-1\t"); },
         "/tables/MonsterConfig.tsv, line 2, row 1001, column monsterSpeed: -1 is below 0, the least that a battle can "
         "play"},
        {[](const ContentCopy& copy) { copy.Edit("tables/LevelProcessConfig.tsv", "\t0.5\t1\n", "\t0.5\t-0.5\n"); },
         "/tables/LevelProcessConfig.tsv, line 2, row 20100101, column speedRatio: -0.5 is below 0"},
        {[](const ContentCopy& copy) {
             // The limit of 70 monsters is left as it is, and the count of a single wave is
             // refused all the same: each number is held to its own bound of 1000.
             copy.Edit("tables/LevelGroupConfig.tsv", "\t1\t5\t3\t0.1\t2.5\t70\t", "\t1\t100000\t100000\t0\t0\t70\t");
         },
         "/tables/LevelGroupConfig.tsv, line 2, row 201001011, column oneNumMin: 100000 is above 1000, the most "},
        {[](const ContentCopy& copy) {
             // The reverse of the slip before: the counts stay small and the limit alone goes over
             // the bound.
             copy.Edit("tables/LevelGroupConfig.tsv", "\t0.1\t2.5\t70\t", "\t0\t0\t100000\t");
         },
         "/tables/LevelGroupConfig.tsv, line 2, row 201001011, column limitMonsterNum: 100000 is above 1000, the "
         "most "},
        {[](const ContentCopy& copy) { copy.Edit("tables/MonsterConfig.tsv", "\t3\t1\t20\t", "\t3\t1\t3000000000\t"); },
         "/tables/MonsterConfig.tsv, line 2, row 1001, column monsterHp: \"3000000000\": above 2147483647, the most "
         "that this column holds"},
        // A head that names a column that the rows lack, or lacks one that they have.
        {[](const ContentCopy& copy) { copy.Edit("tables/MonsterConfig.tsv", "/monsterSpeed\t", "/monsterSped\t"); },
         "/tables/MonsterConfig.tsv, line 1, column monsterSped: the rows have no such field"},
        {[](const ContentCopy& copy) { copy.Edit("tables/MonsterConfig.tsv", "/monsterSpeed\t", "/monsterSped\t"); },
         "/tables/MonsterConfig.tsv, line 1: no column monsterSpeed"},
        {[](const ContentCopy& copy) { copy.RemoveLastColumn("tables/MonsterConfig.tsv"); },
         "/tables/MonsterConfig.tsv, line 1: no column comeSound"},
        // A key given twice, wherever the game reads JSON.
        {[](const ContentCopy& copy) {
             // The two values differ, so a reader that kept one of them would decide by position
             // whether the node is active.
             copy.Edit("templates/monsters/common/NormalJelly.json", "\"body\": {",
                       "\"body\": { \"active\": true, \"active\": false,");
         },
         "/templates/monsters/common/NormalJelly.json: children.scaleNode.children.body.active: the key is given "
         "twice"},
        {[](const ContentCopy& copy) {
             // Here both values are the same empty node, and the key is still refused: the repeat
             // is the fault, not a conflict between values.
             copy.Edit("scenes/Game.json", "\"children\": {", "\"children\": { \"Twice\": {}, \"Twice\": {},");
         },
         "/scenes/Game.json: children.Twice: the key is given twice"},
        {[](const ContentCopy& copy) {
             // The message calls it monster 1002, the later of the two values, although the entry
             // began as 1001.
             copy.Edit("Resources/MonsterSkill/monsterSkill.json", "\"monsterId\":1001,",
                       "\"monsterId\":1001,\"monsterId\":1002,");
         },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1002, monsterId: the key is given twice"},
        {[](const ContentCopy& copy) {
             copy.Edit("clips/monster.json", "\"idle\": { \"length\": 1,", "\"idle\": { \"length\": 1, \"length\": 2,");
         },
         "/clips/monster.json: idle.length: the key is given twice"},
        // Messages that say what the game reads.
        {[](const ContentCopy& copy) {
             // Text that would read as a number is refused like any other text, and the message
             // lists the forms that the field takes.
             copy.Edit("templates/monsters/common/NormalJelly.json", "\"ani\": {", "\"ani\": { \"scale\": \"1.5\",");
         },
         "/templates/monsters/common/NormalJelly.json: children.scaleNode.children.body.children.ani.scale: expected a "
         "number or an array"},
        {[](const ContentCopy& copy) { copy.Edit("text/Barrage.txt", "0.8|2.8\n", "0.8|2.8;\n"); },
         "/text/Barrage.txt: bullet curtains, record 11 (line 10): empty, for a \";\" goes only between two records"},
        // The windows that the module has, each opened as the window manager opens it; the bullets of each equipment
        // skill, the skill's class itself, and the weapon that a weapon piece gives.
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/UIConfig.tsv", "UIHome"); },
         "/tables/UIConfig.tsv: window UIHome (id 3) has no row, so it cannot open"},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/UIConfig.tsv", "UIPause"); },
         "/tables/UIConfig.tsv: window UIPause (id 9) has no row, so it cannot open"},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/EquipBullet.tsv", "3050301"); },
         "/tables/EquipSkillConfig.tsv row 6001, column effect: its effect 16 has the hero make equipment bullets, "
         "and 3050301 names no row of "},
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/EquipBullet.tsv", "3050304"); },
         "/tables/EquipSkillConfig.tsv row 6004, column effect: its effect 37 has the hero make equipment bullets, "
         "and 3050304 names no row of "},
        {[](const ContentCopy& copy) { copy.Edit("tables/EquipSkillConfig.tsv", "\t0\t0\t22\t", "\t0\t0\t2\t"); },
         "/tables/EquipSkillConfig.tsv row 6003: effect 2 is none that the module has a skill for, so wearing it "
         "would do nothing"},
        {[](const ContentCopy& copy) { copy.Edit("tables/EquipSkillConfig.tsv", "[0.25,4]", "[0.25]"); },
         "/tables/EquipSkillConfig.tsv row 6001, column param: its effect 16 reads at least 2 numbers, and the cell "
         "holds 1"},
        {[](const ContentCopy& copy) { copy.Edit("tables/EquipConfig.tsv", "\t301010400\n", "\t301019900\n"); },
         "/tables/EquipConfig.tsv row 5010401, column mainSkillID: 301019900 names no row of "},
    };
    ExpectEachRefused(slips);
}

// Checks pitch and timing together: each step lasts one second, so each second of samples can be
// measured by itself.
TEST_F(Publisher, NotesSoundAtTheirPitchAndInTheirSteps) {
    const std::vector<float> samples =
        SamplesOf(R"({"length": 5, "layers": [{"notes": "A4 - | . Bb3", "step": 1, "repeat": true}]})");
    // A4 sounds for its step and "-" holds it for another; "|" takes no time, "." is silent, and
    // Bb3 is about 233 Hz. That makes four steps, so the fifth second is the repeat starting over
    // with A4.
    const int hertz[] = {440, 440, 0, 233, 440};
    // Has to stop the test when it fails, since the loop below takes spans that would run past the
    // end of a shorter result.
    ASSERT_EQ(samples.size(), 5u * sampleRate);
    for (int second = 0; second < 5; ++second) {
        // The margin of 1 covers the rise that is not seen at the edge of a second and pitches
        // that are not whole, as 233.08 for Bb3.
        EXPECT_NEAR(RisesThroughZero(std::span(samples).subspan(second * sampleRate, sampleRate)), hertz[second], 1);
    }
    // No length at all, a letter that is no note, and a step of 0, which repeated for ever would
    // never fill the second.
    for (const char* bad : {R"({"length": 0})", R"({"length": 1, "layers": [{"notes": "H4"}]})",
                            R"({"length": 1, "layers": [{"notes": "C4", "step": 0, "repeat": true}]})"}) {
        EXPECT_THROW(SamplesOf(bad), Error) << bad;
    }
}

TEST_F(Publisher, AWavFileHasItsSizesAndClipsItsSamples) {
    // Numbers are little-endian. Two samples of two bytes make the data size 4, and the size after
    // RIFF is 40, the 48 bytes of the file less the first 8. The sample 2 is held at full scale,
    // 7fff, and -1 becomes 8001, that is -32767. Comparing in hex keeps the zero bytes readable in
    // a failure.
    EXPECT_EQ(ToHex(WavFile(std::vector<float>{2, -1})), ToHex("RIFF") + "28000000" + ToHex("WAVEfmt ") +
                                                             "100000000100010044ac00008858010002001000" +
                                                             ToHex("data") + "04000000ff7f0180");
}

TEST_F(Publisher, EverySoundRowNamesARecipeThatIsAudibleAndDoesNotClip) {
    const Path content = engine.folders.content;
    // Kept in a variable because the lines and cells below are views into it. The names that
    // outlive the loop are copied into the set.
    const std::string table = ReadText(content / "tables/SoundConfig.tsv");
    // A set, so that a recipe shared by several rows is synthesised and judged once.
    std::set<std::string> recipes;
    for (const std::string_view line : Split(Trim(table), "\n")) {
        const std::vector<std::string_view> cells = Split(line, "\t");
        // The head has no number in its first cell and drops out here, as does a row that names no
        // recipe. The range is checked by at, so a row without a second cell throws instead of
        // being passed over.
        if (ParseInt(cells.at(0)) && !cells.at(1).empty()) recipes.emplace(cells[1]);
    }
    // Without this, a table whose rows were no longer recognised would pass, as the loop would
    // have nothing to check.
    ASSERT_FALSE(recipes.empty());
    for (const std::string& name : recipes) {
        // The maximum of no samples is undefined, so this counts on each recipe giving some; a
        // length of 0 is refused by the synthesiser.
        const float peak = std::ranges::max(SamplesOf(ReadText(content / "sounds" / (name + ".json"))));
        EXPECT_GT(peak, 0.05f) << name;
        // Full scale is 1, above which WavFile flattens the samples, so a recipe has to stay below
        // it.
        EXPECT_LT(peak, 1) << name;
    }
}

}  // namespace
}  // namespace horde

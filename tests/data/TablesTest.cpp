/*
 * Checks how text tables, bullet curtains and monster skill files turn into records, and how
 * ConfigManager answers from them. Most table tests hand a text to Fill and then look at the rows
 * of the database it returns, at its Slips() and at the log, which together show what was kept and
 * what was told. Tables and Facade are two names for one fixture, so they differ only in the suite
 * that a test is listed under. The curtain and skill file tests at the end need no fixture and
 * mostly compare a parsed text with what is written back.
 */
#include <fmt/ranges.h>

#include "data/DataFixture.h"
#include "data/records/LevelData.h"
#include "data/text/CSVConverter.h"
#include "data/text/ExcelConverter.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "framework/managers/ESoundConfig.h"
#include "support/RangeDocs.h"

namespace horde::data_test {
namespace {

using Tables = DataFixture;
using Facade = DataFixture;
using Names = std::vector<std::string>;

// The row is made only so that ForEachField has something to visit; its values are ignored. The
// names come in the order of that visit, which callers rely on for comparing whole heads and for
// taking the first field as the key.
template <class Row>
Names FieldNames() {
    Names names;
    Row row;
    ForEachField(row, [&](std::string_view name, auto&) { names.emplace_back(name); });
    return names;
}

// The loader skips an unknown column and drops a repeated key without a word, so only a test can catch those slips.
TEST_F(Tables, ShippedTablesNameEveryFieldAndLoseNoRow) {
    // The columns are compared as an ordered list, so a missing, added or moved column fails just
    // as a misspelled one does.
    const auto check = [&](const TextTable& table, const Names& fields) {
        SCOPED_TRACE(table.DataName());
        Names columns;
        for (const auto& head : table.Heads()) columns.push_back(head.field);
        EXPECT_EQ(columns, fields);
        auto lines = table.Datas();
        // An empty line is held as one empty cell and makes no row, so such lines are taken out
        // before counting. If the counts still differ, a line was dropped, as happens to a
        // repeated key.
        std::erase(lines, Names{""});
        EXPECT_EQ(table.GetCount(), std::ssize(lines));
    };
// HORDE_TABLES calls the macro with the bare name of a table, and pasting makes the database and
// record types from it. A table added to that list is therefore checked here without a new line.
#define CHECK_TABLE(typeId, Name) check(config.Table<Name##Database>(), FieldNames<Name##Data>());
    HORDE_TABLES(CHECK_TABLE)
    EXPECT_EQ(pack.size(), 41u);
    EXPECT_EQ(LogText(), "");
}

TEST_F(Tables, CellsBecomeFieldsOfEveryKind) {
    // A head reads label/field, and a further part such as "extra" is ignored. Fields are found in
    // any case, so ID fills iD and SKILLNAME fills skillName. The text starts with a byte order
    // mark, which must not become part of the first head.
    const auto& bullets = Fill<BulletConfigDatabase>(
        "\xEF\xBB\xBF"
        "a/ID\tb/SKILLNAME/extra\tc/unknown\td/size\te/collisionStyle\tf/cd\tg/findCloest\th/attackCnt\n"
        "1\t \"5\"\tx\t[1,2.5]\t1\t-1e-1\ttrue\t+5\n"
        "2\t\t\tnull\t\t\t\t\n"
        "3");
    const BulletConfigData& row = *bullets.GetDataByKey("1");
    EXPECT_EQ(row.iD, 1);
    // Cells are split at tabs alone, so the space and the quote marks belong to the text.
    EXPECT_EQ(row.skillName, " \"5\"");
    EXPECT_EQ(row.size, (std::vector{1.0f, 2.5f}));
    EXPECT_EQ(row.collisionStyle, ECollisionStyle::Rect);
    EXPECT_EQ(row.cd, -0.1f);
    EXPECT_TRUE(row.findCloest);
    EXPECT_EQ(row.attackCnt, 5);
    // Row 2 has only empty or null cells after its key and row 3 has no further cells. Both must
    // equal a default record with the key set, and comparing the JSON covers the fields in one
    // step.
    EXPECT_EQ(bullets.GetJsonStringByKey("2"), ToJson(BulletConfigData{.iD = 2}));
    EXPECT_EQ(bullets.GetJsonStringByKey("3"), ToJson(BulletConfigData{.iD = 3}));
    // An empty list reads as one, and is told, for a bullet needs a size; a missing cell is not read.
    ASSERT_EQ(bullets.Slips().size(), 1u);
    EXPECT_EQ(bullets.Slips()[0].key, "2");
    EXPECT_EQ(bullets.Slips()[0].column, "size");
    EXPECT_EQ(Fill<UIConfigDatabase>("a/uiName\tb/res\nUIHome\t[\"a\",\"b\"]").GetDataByKey("UIHome")->res,
              (Names{"a", "b"}));
    // The one line belongs to the size slip of row 2. The unknown column, the other empty cells
    // and the short row 3 leave no trace.
    EXPECT_EQ(std::ranges::count(LogText(), '\n'), 1) << LogText();
}

TEST_F(Tables, BadCellIsLoggedAndTheRestOfItsRowIsKept) {
    // 2147483648 is one more than an int holds, and 1e99 is too large for a float. Flags are read
    // only in lower case, an enum by its number and not its name. In [1,"x"] the good 1 is lost
    // too: one bad element drops the list.
    const std::pair<const char*, const char*> cases[] = {
        {"attackCnt", "abc"}, {"attackCnt", "1.5"},  {"attackCnt", "5x"}, {"attackCnt", "2147483648"},
        {"cd", "1,5"},        {"cd", "nan"},         {"cd", "1e99"},      {"incline", "True"},
        {"incline", "1"},     {"size", "[1,\"x\"]"}, {"size", "7"},       {"collisionStyle", "Rect"},
    };
    for (const auto& [field, cell] : cases) {
        const auto& bullets = Fill<BulletConfigDatabase>(fmt::format("a/iD\tb/{}\tc/flyTime\n1\t{}\t2", field, cell));
        EXPECT_EQ(bullets.GetJsonStringByKey("1"), ToJson(BulletConfigData{.iD = 1, .flyTime = 2})) << cell;
        EXPECT_TRUE(Logged(fmt::format("BulletConfig配置问题{}==", cell))) << cell;
        EXPECT_TRUE(Logged(fmt::format(" (line 2, column {})", field))) << cell;
        ASSERT_EQ(bullets.Slips().size(), 1u) << cell;
        EXPECT_EQ(bullets.Slips()[0].line, 2);
        EXPECT_EQ(bullets.Slips()[0].key, "1");
        EXPECT_EQ(bullets.Slips()[0].column, field);
    }
}

// The game plays on with what the cell holds; only the build refuses it.
TEST_F(Tables, ACellOutsideItsFieldsRangeIsKeptAndTold) {
    // Row 2 has a speed of exactly 0 and gives no slip, so the lower end belongs to the range.
    const auto& monsters = Fill<MonsterConfigDatabase>("a/monsterID\tb/monsterSpeed\tc/monsterHp\n1\t-0.5\t7\n2\t0\t8");
    EXPECT_EQ(monsters.GetDataByKey(1)->monsterSpeed, -0.5f);
    EXPECT_EQ(monsters.GetDataByKey(1)->monsterHp, 7);
    ASSERT_EQ(monsters.Slips().size(), 1u);
    EXPECT_EQ(monsters.Slips()[0].line, 2);
    EXPECT_EQ(monsters.Slips()[0].column, "monsterSpeed");
    EXPECT_EQ(monsters.Slips()[0].message, "-0.5 is below 0, the least that a battle can play");
    EXPECT_TRUE(Logged("MonsterConfig, line 2, column monsterSpeed: -0.5 is below 0"));

    // A limit of 1000 passes and 1001 is told, so the upper end belongs to the range as well. In
    // row 2 only the -1 is told; the -5 beside it gives no slip.
    const auto& groups =
        Fill<LevelGroupConfigDatabase>("a/group\tb/limitMonsterNum\tc/oneNumMin\n1\t1000\t1001\n2\t-1\t-5");
    std::vector<std::string> messages;
    for (const TableSlip& slip : groups.Slips()) messages.push_back(slip.key + " " + slip.message);
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "1 1001 is above 1000, the most monsters alive that a battle frame is measured for",
                            "2 -1 is below 0, the least that a battle can play"}));
}

// Any value is a declaration too, with its reason, so a number that declares nothing was left out.
TEST_F(Tables, EveryNumberOfEveryTableDeclaresItsRangeOnce) {
    std::vector<std::string> undeclared;
    std::vector<std::string> doubled;
    // The pointer only lets the compiler deduce Row. It is null and must not be read, so the
    // lambda makes a row of its own to visit.
    const auto add = [&]<class Row>(std::string_view table, const Row*) {
        const Row row;
        ForEachField(row, [&]<class Field>(std::string_view name, const Field&) {
            // Fields that are neither numbers nor lists of numbers need no range and are passed
            // over.
            if constexpr (detail::isNumber<Field> || detail::isNumberList<Field>) {
                // Names are gathered instead of checked on the spot, so one run lists every field
                // that has no range or more than one.
                const auto declared = std::ranges::count(RangesOf<Row>(), name, &FieldRange::field);
                if (declared == 0) undeclared.push_back(fmt::format("{}.{}", table, name));
                if (declared > 1) doubled.push_back(fmt::format("{}.{}", table, name));
            }
        });
    };
#define ADD_FIELDS(typeId, Name) add(Name##Database::DATA_PATH, static_cast<const Name##Data*>(nullptr));
    HORDE_TABLES(ADD_FIELDS)
#undef ADD_FIELDS
    EXPECT_EQ(undeclared, std::vector<std::string>{});
    EXPECT_EQ(doubled, std::vector<std::string>{});
}

// One declaration drives both; the test shows the lines that the docs should hold.
TEST_F(Tables, TheFormatsDocGivesTheRangeOfEveryNumberThatDeclaresOne) {
    std::string expected;
    const auto add = [&]<class Row>(std::string_view table, const Row*) {
        for (const FieldRange& range : RangesOf<Row>()) {
            // A declaration that allows any value satisfies the test above but has no ends to
            // print, so it gets no line in the docs.
            if (range.Any()) continue;
            expected += fmt::format("| `{}` | `{}` | {}{} | {} |\n", table, range.field, range.Text(),
                                    range.asPlayed ? ", as the weapon plays it" : "", RangeEndsInDocs(range));
        }
    };
#define ADD_RANGES(typeId, Name) add(Name##Database::DATA_PATH, static_cast<const Name##Data*>(nullptr));
    HORDE_TABLES(ADD_RANGES)
    ASSERT_FALSE(expected.empty());
    const std::string doc = ReadText(CheckoutContent().parent_path() / "docs/formats.md");
    // The search includes the rule under the table head and the empty line after the last row. The
    // docs must therefore hold exactly these lines in this order, and a leftover row at either end
    // fails too.
    EXPECT_NE(doc.find("|---|---|---|---|\n" + expected + "\n"), doc.npos) << "docs/formats.md should list:\n"
                                                                           << expected;
}

TEST_F(Tables, CellsAreReadInTheOrderOfTheirColumnsUpToASurplusCell) {
    // The columns stand in the reverse order of the fields.
    Fill<BulletConfigDatabase>("a/iD\tb/flyTime\tc/cd\n1\tx\ty");
    const std::string log = LogText();
    // For a missing text find returns npos, the largest size there is. Without this check the
    // comparison below would pass if y had never been logged.
    ASSERT_NE(log.find("BulletConfig配置问题y=="), std::string::npos);
    EXPECT_LT(log.find("BulletConfig配置问题x=="), log.find("BulletConfig配置问题y=="));

    auto& bullets = *config.GetDatabase<BulletConfigDatabase>();
    const std::string failure = FailureOf([&] { bullets.LoadText(TableText("a/iD\tb/cd\n1\t2\n2\tz\t3")); });
    EXPECT_TRUE(failure.starts_with("BulletConfig, line 3: 3 cells under a head of 2")) << failure;
    EXPECT_TRUE(Logged("BulletConfig配置问题z=="));
    EXPECT_EQ(bullets.GetCount(), 1);
    EXPECT_EQ(bullets.GetDataByKey(2), nullptr);
}

TEST_F(Tables, KeysAreTextsAndTheFirstRowWins) {
    const auto& table = Fill<EquipLvConfigDatabase>("a/iD\tb/gold\n7\t1\n\n0012\t2\n7\t3\n-4\t4\n");
    EXPECT_EQ(table.GetAllJsonString(), R"([{"iD":7,"gold":1,"drawing":0},{"iD":12,"gold":2,"drawing":0},)"
                                        R"({"iD":-4,"gold":4,"drawing":0}])");
    // Six lines follow the head: four with cells, the empty one between them, and the empty one
    // after the last line break.
    EXPECT_EQ(table.Datas().size(), 6u);
    ASSERT_EQ(table.Slips().size(), 1u);
    EXPECT_EQ(table.Slips()[0].line, 5);
    EXPECT_EQ(table.Slips()[0].keptLine, 2);
    EXPECT_EQ(table.Heads().back().label, "b");
    // The row is filed under the text "0012" although its iD reads as 12. Looking for 12 seeks the
    // text "12" and finds nothing.
    EXPECT_EQ(table.GetDataByKey(12), nullptr);
    EXPECT_EQ(table.GetDataByKey(""), nullptr);
    // The smallest int has no positive counterpart, which makes it the edge case for a lookup by
    // number.
    EXPECT_EQ(table.GetDataByKey(INT32_MIN), nullptr);
    EXPECT_EQ(table.GetJsonStringByKey("12"), "null");
    // The rows are compared by address and come in the order of their first appearance, not sorted
    // by key.
    EXPECT_EQ(table.GetAllDataArray(),
              (std::vector{table.GetDataByKey(7), table.GetDataByKey("0012"), table.GetDataByKey(-4)}));
    // Scripting the shared generator fixes the draw, and a 1 gives the third row here. A table
    // with a head but no rows gives null.
    Random::Shared().Script({1});
    EXPECT_EQ(table.GetRandomConfigData(), table.GetDataByKey(-4));
    EXPECT_EQ(Fill<EquipLvConfigDatabase>("a/iD").GetRandomConfigData(), nullptr);
}

TEST_F(Tables, MalformedTextEndsTheLoadAndNamesTableAndLine) {
    const std::pair<const char*, int> cases[] = {
        {"", 1}, {"/iD", 1}, {"a/iD|*|", 1}, {"a/iD|*|b/gold\n1|*|2", 1}, {"a/iD\r1\r\r2|*|", 4},
    };
    for (const auto& [text, line] : cases) {
        // A change to the pack is followed by Publish before anything loads from it. The failing
        // load belongs to a new DatabaseManager, so the one inside config keeps its table for the
        // steps below.
        pack.Set("EquipLvConfig.txt", text);
        Publish();
        const std::string failure = FailureOf([] { DatabaseManager(); });
        EXPECT_TRUE(failure.starts_with(fmt::format("EquipLvConfig, line {}: ", line))) << failure;
    }
    EXPECT_TRUE(Logged("找不到配置EquipLvConfig"));

    // A table whose text has gone keeps none of its old rows.
    auto& table = *config.GetDatabase<EquipLvConfigDatabase>();
    table.LoadText(TableText("a/iD\n1"));
    pack.Remove("EquipLvConfig.txt");
    Publish();
    EXPECT_THROW(table.Load(), Error);
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(table.GetDataByKey(1), nullptr);
    EXPECT_NE(FailureOf([&] { config.Init(); }).find("EquipLvConfig.txt"), std::string::npos);
}

TEST_F(Tables, LooseConversionsQuoteTextsAndLogFailures) {
    using namespace CSVConverter;
    // The input holds a backslash and a t as two characters, and they come out as one tab. The
    // quote mark in front of "a" is dropped.
    EXPECT_EQ(ConvertToObject<std::string>("a\\tb"), "a\tb");
    EXPECT_EQ(ConvertToObject<std::string>("\"a"), "a");
    EXPECT_EQ(ConvertToObject<std::string>(""), "");
    EXPECT_EQ(ConvertToObject<int>(""), 0);
    // This has to come before the conversion of "x": an empty text gives 0 in silence, whereas "x"
    // gives 0 and a log line.
    EXPECT_EQ(LogText(), "");
    EXPECT_EQ(ConvertToObject<int>("x"), 0);
    EXPECT_TRUE(Logged("ConvertToObject 出错:int, x,"));
    // Empty parts are skipped, so three semicolons still give two numbers. A bad part throws here,
    // while the single conversion above only logs it.
    EXPECT_EQ(ConvertToArray<float>("1.5;;2;"), (std::vector{1.5f, 2.0f}));
    EXPECT_THROW(ConvertToArray<int>("1;x"), Error);
    // Unlike a table cell, a listed flag may be written in any case.
    EXPECT_EQ(ConvertToArray<bool>("True; false;;TRUE"), (std::vector{true, false, true}));
    EXPECT_THROW(ConvertToArray<bool>("true;1"), Error);
    EXPECT_EQ(SerializeCSVParameter("a,b\r\n1,2"), (Names{"a", "b"}));
    // "1," ends in an empty second cell, and the last line break leaves one more line with a
    // single empty cell. The head line is not part of the data.
    EXPECT_EQ(SerializeCSVData("a,b\r\n1,\r\n"), (std::vector<Names>{{"1", ""}, {""}}));
}

TEST_F(Facade, GettersAnswerFromTheLiveTables) {
    Fill<SoundConfigDatabase>("a/iD\tb/soundName\n119\thome");
    Fill<LevelConfigDatabase>("a/id\n9\n5");
    EXPECT_EQ(config.GetSoundCfgById(ESoundConfig{119})->soundName, "home");
    // The levels keep the order of the text, 9 and then 5, so id 5 is the second element.
    EXPECT_EQ(config.GetLevelConfig(5), &config.AllLevel()[1]);
    EXPECT_EQ(config.GetLevelCfgById(5), &config.GetLevelCfgs()[1]);
    EXPECT_EQ(config.GetLevelCfgById(6), nullptr);
    // An unknown curtain throws, unlike the unknown level above, which answers null. A
    // ConfigManager that has loaded nothing throws as well and does not pass for one with empty
    // tables.
    EXPECT_THROW(config.GetBarrage(-1), Error);
    EXPECT_THROW(ConfigManager().GetItemCfgs(), Error);
}

// The return type comes from Table, so pairing a getter with the table of another record type does
// not compile. Two getters of the same type can still be mixed up, which the address checks below
// catch.
template <class Table>
using RowById = const typename Table::Row* (ConfigManager::*)(int) const;
template <class Table>
using WholeTable = const std::vector<typename Table::Row>& (ConfigManager::*)() const;

// Each getter is one line that names its table and its lookup; a slip in one shows only in the window that calls it.
TEST_F(Facade, EveryGetterAnswersFromItsOwnTable) {
    const auto byId = [&]<class Table>(RowById<Table> getter) {
        SCOPED_TRACE(Table::DATA_PATH);
        // The key is the first field of each record, so one text with the rows -7 and 7 suits them
        // all. 8 is in neither row and must give null.
        const Table& table = Fill<Table>(fmt::format("a/{}\n-7\n7", FieldNames<typename Table::Row>().front()));
        EXPECT_EQ((config.*getter)(7), &table.GetAllDataList()[1]);
        EXPECT_EQ((config.*getter)(-7), &table.GetAllDataList()[0]);
        EXPECT_EQ((config.*getter)(8), nullptr);
    };
    // Table occurs in the parameter only as Table::Row, from which the compiler cannot deduce it.
    // It has to be named, and for a generic lambda that means calling operator() by name.
    byId.operator()<LevelConfigDatabase>(&ConfigManager::GetLevelConfig);
    byId.operator()<LevelConfigDatabase>(&ConfigManager::GetLevelCfgById);
    byId.operator()<LevelProcessConfigDatabase>(&ConfigManager::GetLevelProcess);
    byId.operator()<LvConfigDatabase>(&ConfigManager::GetLvCfgById);
    byId.operator()<ItemConfigDatabase>(&ConfigManager::GetItemCfgById);
    byId.operator()<MonsterConfigDatabase>(&ConfigManager::GetMonsterCfgById);
    byId.operator()<HeroSkillConfigDatabase>(&ConfigManager::GetSkillCfgById);
    byId.operator()<TreasureBoxConfigDatabase>(&ConfigManager::GetTreasureBoxCfgById);
    byId.operator()<TreasurePotConfigDatabase>(&ConfigManager::GetTreasurePotCfgById);
    byId.operator()<GiftConfigDatabase>(&ConfigManager::GetGiftCfgById);
    byId.operator()<DailyShopConfigDatabase>(&ConfigManager::GetDailyShopCfgById);
    byId.operator()<MoneyConfigDatabase>(&ConfigManager::GetMoneyCfgById);
    byId.operator()<SevenAcConfigDatabase>(&ConfigManager::GetSevenAcCfgById);
    byId.operator()<SevenConfigDatabase>(&ConfigManager::GetSevenCfgById);
    byId.operator()<HeroSkillAnimationDatabase>(&ConfigManager::GetSkillAnimationCfgById);
    byId.operator()<EquipBulletDatabase>(&ConfigManager::GetEquipBullet);
    byId.operator()<MonthCardConfigDatabase>(&ConfigManager::GetMonthCardCfgById);
    byId.operator()<FundRewConfigDatabase>(&ConfigManager::GetFundRewCfgById);
    byId.operator()<FundPayConfigDatabase>(&ConfigManager::GetFundPayCfgById);
    byId.operator()<LevelChallengeDatabase>(&ConfigManager::GetLvChallengeCfgById);
    byId.operator()<DailyChallengeDatabase>(&ConfigManager::GetDailyChallengeCfgById);
    byId.operator()<SignConfigDatabase>(&ConfigManager::GetSignCfgById);
    byId.operator()<SignBoxConfigDatabase>(&ConfigManager::GetSignBoxCfgById);
    byId.operator()<OpensystemConfigDatabase>(&ConfigManager::GetOpenSysCfgById);
    // This getter takes an ESoundConfig and not an int, so it does not fit RowById and is checked
    // by hand.
    const auto& sounds = Fill<SoundConfigDatabase>("a/iD\n119");
    EXPECT_EQ(config.GetSoundCfgById(ESoundConfig{119}), &sounds.GetAllDataList()[0]);
    EXPECT_EQ(config.GetSoundCfgById(ESoundConfig{118}), nullptr);

    const auto whole = [&]<class Table>(WholeTable<Table> getter) {
        // The addresses must match: the getter hands out the list inside the database, not a copy
        // or an equal list from elsewhere.
        EXPECT_EQ(&(config.*getter)(), &config.Table<Table>().GetAllDataList()) << Table::DATA_PATH;
    };
    whole.operator()<LevelConfigDatabase>(&ConfigManager::AllLevel);
    whole.operator()<LevelProcessConfigDatabase>(&ConfigManager::AllProcess);
    whole.operator()<LevelGroupConfigDatabase>(&ConfigManager::AllGroup);
    whole.operator()<LevelChallengeDatabase>(&ConfigManager::AllChallenge);
    whole.operator()<LevelChallengeDatabase>(&ConfigManager::LvChallengeCfgs);
    whole.operator()<LvConfigDatabase>(&ConfigManager::GetLvCfgs);
    whole.operator()<LevelConfigDatabase>(&ConfigManager::GetLevelCfgs);
    whole.operator()<ItemConfigDatabase>(&ConfigManager::GetItemCfgs);
    whole.operator()<MonsterConfigDatabase>(&ConfigManager::GetMonsterCfgs);
    whole.operator()<HeadConfigDatabase>(&ConfigManager::GetHeadCfgs);
    whole.operator()<TreasureBoxConfigDatabase>(&ConfigManager::GetTreasureBoxCfgs);
    whole.operator()<TreasurePotConfigDatabase>(&ConfigManager::GetTreasurePotCfgs);
    whole.operator()<GiftConfigDatabase>(&ConfigManager::GetGiftCfgs);
    whole.operator()<DailyShopConfigDatabase>(&ConfigManager::GetDailyShopCfgs);
    whole.operator()<MoneyConfigDatabase>(&ConfigManager::GetMoneyCfgs);
    whole.operator()<SevenAcConfigDatabase>(&ConfigManager::SevenAcCfgs);
    whole.operator()<SevenConfigDatabase>(&ConfigManager::SevenCfgs);
    whole.operator()<MonthCardConfigDatabase>(&ConfigManager::MonthCardCfgs);
    whole.operator()<FundRewConfigDatabase>(&ConfigManager::FundRewCfgs);
    whole.operator()<FundPayConfigDatabase>(&ConfigManager::FundPayCfgs);
    whole.operator()<OpensystemConfigDatabase>(&ConfigManager::GetOpenSysCfgs);
    whole.operator()<TutorialConfigDatabase>(&ConfigManager::GetTutorialCfgs);
    EXPECT_EQ(&config.evolutioCfgBase(), config.GetDatabase<EvolutionConfigDatabase>());

    // The shipped curtains: every one is found by its id.
    const std::map<int, Barrage> shipped = ParseBarrages(Resources::GetText("Barrage"));
    // With no curtains the loop would check nothing and the test would pass.
    ASSERT_FALSE(shipped.empty());
    for (const auto& [id, curtain] : shipped) {
        EXPECT_EQ(config.FindBarrage(id), &config.GetBarrage(id));
        // The parsed curtains and those in config are separate objects, so they are compared by
        // the text they write back to.
        EXPECT_EQ(Util::ObjectToString(config.GetBarrage(id)), Util::ObjectToString(curtain));
    }
}

TEST_F(Facade, RandomFourOffersHeldStartingWeaponsAndUnlockedOthers) {
    // Skills 1 and 2 are starting weapons, the other six are not.
    Fill<HeroSkillConfigDatabase>("a/skillID\tb/isInitialWeapon\n1\ttrue\n2\ttrue\n3\n4\n5\n6\n7\n8");
    std::vector<const HeroSkillConfigData*> result;
    const auto offered = [&] {
        std::multiset<int> ids;
        for (const auto* row : result) ids.insert(row->skillID);
        return ids;
    };
    player.weapons = {2, 3, 4, 5};
    // 3 is left out because it is the id passed in. 2 is unlocked, but as a starting weapon it
    // counts only when held in battle, so 4 and 5 remain.
    config.RandomFour(3, false, result);
    EXPECT_EQ(offered(), (std::multiset{4, 5}));

    LevelData battle;
    battle.Load("");
    // RandomFour gets no battle as an argument, yet this held skill brings starting weapon 1 into
    // the second offer.
    battle.AddSkill(1, Property::None, Property::None);
    player.weapons.insert({6, 7});
    Random::Shared().Script({0, 1, 0, 0});
    config.RandomFour(3, false, result);
    // The candidates are now 1, 4, 5, 6 and 7, and the four scripted draws leave out 6. The result
    // is added to and not cleared, so 4 and 5 from the first call appear twice.
    EXPECT_EQ(offered(), (std::multiset{1, 4, 4, 5, 5, 7}));
}

// Holds two monsters that differ in type. King, of type 1, needs the art from its own row; Rat, of
// type 3, adds nothing of its own, so a test on monster 2 sees only what its skills bring.
class MonsterAssets : public DataFixture {
protected:
    MonsterAssets() {
        Fill<MonsterConfigDatabase>(
            "a/monsterID\tb/path\tc/uiSkPath\td/monsterType\n1\tKing\tKingArt\t1\n2\tRat\tRatArt\t3");
    }

    // The skills go into the second group behind an empty one, so each case also shows that a
    // group without a skillList is passed over. The doubled braces are fmt's way of writing a
    // single one.
    Names Needed(int monsterId, std::string_view skills) {
        store.groups = ParseSkillGroups(fmt::format(R"([{{}},{{"skillList":[{}]}}])", skills));
        return config.GetMonsterNeedPrefabs(monsterId);
    }
};

TEST_F(MonsterAssets, FollowFromTheSkillsAndTheirParameters) {
    // The names follow the order of the skills and repeat with them: laser, mine, laser. For
    // 3020303 an iconId of 5 names nothing, while a missing one still gives BossIcicle. 1e30 fits
    // no int, so no monster is called.
    const std::pair<const char*, Names> cases[] = {
        {R"({"id":3020101})", {}},
        {R"({"id":3020550},{"id":3021301},{"id":3020550})", {"EnemyLaser", "EnemyMine", "EnemyLaser"}},
        {R"({"id":3020301,"paramDic":{"iconId":2.9}})", {"Duwu"}},
        {R"({"id":3020305,"paramDic":{"iconId":3}})", {"AroundDuwu", "ReduceSpeedArea"}},
        {R"({"id":3020303,"paramDic":{"iconId":4}})", {"BossGold"}},
        {R"({"id":3020303,"paramDic":{"iconId":5}})", {}},
        {R"({"id":3020303})", {"BossIcicle"}},
        {R"({"id":3020701,"paramDic":{"callMonsterId":1}})", {"King"}},
        {R"({"id":3020701,"paramDic":{"callMonsterId":1e30}})", {}},
        {R"({"id":3020501,"paramDic":{"barrageId":0}})", {}},
        {R"({"id":3020501,"paramDic":{"barrageId":1,"icicle":1},"subBarrageList":[{"barrageId":1,"icicle":9}]})",
         {"IcicleBullet", "Icicle", "EnemyBullet"}},
    };
    for (const auto& [skills, names] : cases) EXPECT_EQ(Needed(2, skills), names) << skills;
    // The monster's own art comes first, taken from uiSkPath. The monster it calls is named by its
    // path, so this gives Rat and not RatArt.
    EXPECT_EQ(Needed(1, R"({"id":3020701,"paramDic":{"callMonsterId":2}})"), (Names{"KingArt", "Rat"}));

    // This changes the curtain that config itself holds, so it has to come after the cases that
    // expect bullets from curtain 1. As a ray the curtain needs EnemyRay alone, even with icicle
    // set to 1.
    const_cast<Barrage&>(config.GetBarrage(1)).Bullet.type = BulletType::Ray;
    EXPECT_EQ(Needed(2, R"({"id":3020501,"paramDic":{"barrageId":1,"icicle":1}})"), Names{"EnemyRay"});
}

TEST_F(MonsterAssets, AFlawedSkillCostsOnlyItsOwnAssets) {
    // A sound skill follows each flawed one, and its EnemyMine must still arrive. In the last case
    // the unknown curtain is logged, the empty sub-barrage adds nothing, and the next one still
    // brings EnemyBullet.
    const std::pair<const char*, Names> cases[] = {
        {R"({"id":3020501})", {"EnemyMine"}},
        {R"({"id":3020701})", {"EnemyMine"}},
        {R"({"id":3020501,"paramDic":{"barrageId":999999},"subBarrageList":[{},{"barrageId":1}]})",
         {"EnemyBullet", "EnemyMine"}},
    };
    for (const auto& [skill, names] : cases) {
        EXPECT_EQ(Needed(2, fmt::format(R"({},{{"id":3021301}})", skill)), names) << skill;
    }
    EXPECT_TRUE(Logged("unknown bullet curtain 999999"));
}

// Needed is not called here, so no groups are set. Monster 1 still brings its own art; 3 has no
// row, which gives an empty list and a log line.
TEST_F(MonsterAssets, MonsterWithoutGroupsOrRowNeedsNoSkillAssets) {
    EXPECT_EQ(config.GetMonsterNeedPrefabs(1), Names{"KingArt"});
    EXPECT_EQ(config.GetMonsterNeedPrefabs(3), Names{});
    EXPECT_TRUE(Logged("unknown monster 3"));
}

// No number occurs twice among the twenty fields, so two fields read in each other's place would
// show. The last two, 8 and 15, are the duration and the jitter, which stands apart from the other
// Shoot values.
constexpr std::string_view fan = "7,wide fan,2,1.5,11,5,0.25,90,0.5,0.2,3,4,-1,6,1,12,13,14,8,15";

TEST(CurtainText, FieldsAndEventsLandInTheirPlacesAndWriteBack) {
    // "_" parts the events, "|" their fields and "+" the parts of their conditions. The first
    // event ends without conditions; the six parts of the second make two conditions of three.
    // 10000000000 must be written back with all its digits, not as 1e+10.
    const std::string text = fmt::format("{},5|0|2|0_0|1|30|1|0+2+1+2+1+10000000000", fan);
    // The line break and plus sign in front and the extra field behind are accepted, but they are
    // gone when the curtain is written back.
    const Barrage curtain = Util::StringToObject("\n+" + text + ",ignored");
    // A structured binding must name every member in order, so a member added to Shoot stops this
    // from compiling until it is checked too.
    const auto& [round, roundInterval, angle, lines, lineInterval, range, radius, interval, jitter] = curtain.Shoot;
    EXPECT_EQ(std::tie(round, roundInterval, angle, lines, lineInterval, range, radius, interval, jitter),
              std::tuple(2, 1.5f, 11.f, 5, 0.25f, 90.f, 0.5f, 0.2f, 15.f));
    const auto& [count, speed, acce, life, type, spin, turn, length] = curtain.Bullet;
    EXPECT_EQ(std::tie(count, speed, acce, life, type, spin, turn, length),
              std::tuple(3, 4.f, -1.f, 6.f, BulletType::Ray, 12.f, 13.f, 14.f));
    EXPECT_EQ(std::tie(curtain.ID, curtain.Name, curtain.duration), std::tuple(7, "wide fan", 8.f));

    ASSERT_EQ(curtain.Events.size(), 2u);
    EXPECT_EQ(curtain.Events[0].property, EventProperty::LineCount);
    EXPECT_TRUE(curtain.Events[0].conds.empty());
    const BarrageEvent& turning = curtain.Events[1];
    EXPECT_EQ(std::tie(turning.changeType, turning.para, turning.duration),
              std::tuple(EventChangeType::Decrease, 30.f, 1.f));
    ASSERT_EQ(turning.conds.size(), 2u);
    EXPECT_EQ(turning.conds[0].cond, Cond::LessThan);
    EXPECT_EQ(turning.conds[1].condProp, CondProperty::Round);

    EXPECT_EQ(Util::ObjectToString(curtain), text);
    // A trailing comma leaves the events field empty. That means no events, and it is not written
    // back.
    EXPECT_EQ(Util::ObjectToString(Util::StringToObject(fmt::format("{},\n", fan))), fan);
}

TEST(CurtainText, MalformedOrRepeatedRecordIsRefusedByItsPlace) {
    // Putting 8 in front of "7,wide fan" makes the id 87, so the two records do not clash.
    const std::string other = fmt::format("8{}", fan);
    EXPECT_EQ(ParseBarrages(fmt::format("{};\r\n{}\r\n", fan, other)).size(), 2u);
    // In turn: an empty record, a repeated id, too few fields, "15x" as a number, an event short
    // of a field, and a condition with two parts instead of three.
    for (const std::string& record :
         Names{"", std::string(fan), "8,short,1", other + "x", other + ",1|0|2", other + ",1|0|2|0|0+2"}) {
        // An empty last record is the fault of the ";" before it, so it is placed on that line.
        const std::string failure = FailureOf([&] { ParseBarrages(fmt::format("{};\r\n{}", fan, record)); });
        const std::string place = fmt::format("bullet curtains, record 2 (line {}): ", record.empty() ? 1 : 2);
        EXPECT_TRUE(failure.starts_with(place)) << record << ": " << failure;
    }
}

TEST(SkillFiles, WriteBackKeepsKeyOrderAndNullApartFromEmpty) {
    // The text holds what a rewrite could lose: keys out of alphabetical order, 20.0 with its
    // decimal, {} beside null for parameters, and [] beside null for groups.
    const std::string text =
        R"([{"monsterId":3,"skillGroups":[{"id":1,"name":"技能组1","isGroup":false,"timeAxis":20.0,"skillList":[)"
        R"({"id":3020501,"name":"a","paramDic":{"st":0.0,"liftTime":0.1,"et":2.0},"subBarrageList":[{}]},)"
        R"({"id":-1,"name":"b","paramDic":null,"subBarrageList":null}],"gridPos":6,"triggerName":"触发器",)"
        R"("triggerParam":{}}]},{"monsterId":4,"skillGroups":[]},{"monsterId":5,"skillGroups":null}])";
    EXPECT_EQ(SkillFileText(*ParseMonsterSkills(std::string(byteOrderMark) + text)), text);
    // A text with nothing after its byte order mark gives null, whereas a null skill inside a list
    // or a cut-off text throws.
    EXPECT_EQ(ParseSkillGroups(byteOrderMark), nullptr);
    EXPECT_THROW(ParseSkillGroups(R"([{"skillList":[null]}])"), Error);
    EXPECT_THROW(ParseSkillGroups("[{"), Error);
}

TEST(SkillFiles, MissingParametersReadAsWorkingDefaultsAndAreNotAdded) {
    // castTime is stored as 0, which must win over its default of 0.2, checked further down on an
    // empty SkillData. moveRatio is missing and reads as 1, not 0.
    const ParamMap params = {{"castTime", 0}};
    EXPECT_EQ(params.Value(SkillParam::castTime), 0);
    EXPECT_EQ(params.Value(SkillParam::moveRatio), 1);
    EXPECT_EQ(params.Value(SkillParam::rebound), 0);
    // Reading a missing parameter must not insert it, as operator[] of a standard map would, or it
    // would turn up when the file is written back.
    EXPECT_EQ(params.size(), 1u);
    EXPECT_EQ(SkillData().Params().Value(SkillParam::castTime), 0.2f);
    EXPECT_EQ(SkillGroupData().Trigger().Int(TriggerParam::maxActiveCnt), -1);
    // The known spelling is liftTime, the one the skill text above uses too. Correcting it to
    // lifeTime would only reach the fallback name.
    EXPECT_EQ(SkillParam::GetName("liftTime"), "生命周期");
    EXPECT_EQ(SkillParam::GetName("lifeTime"), "未设置技能属性名");
    EXPECT_EQ(TriggerParam::GetName("name"), "未设置出发器属性名");
}

}  // namespace
}  // namespace horde::data_test

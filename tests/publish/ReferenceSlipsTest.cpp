#include "data/AutoGenerate/Databases.h"
#include "data/References.h"
#include "engine/io/Crypto.h"
#include "publish/ContentSlips.h"
#include "publish/Pack.h"
#include "support/FailureOf.h"

namespace horde {
namespace {

/// The fields of a row that may hold a name, but its key, which say nothing of what they hold.
template <class Row>
void ListUndeclared(std::string_view table, std::vector<std::string>& undeclared) {
    Row row;
    bool key = true;
    ForEachField(row, [&](std::string_view field, const auto& value) {
        if (std::exchange(key, false) || !detail::mayName<std::remove_cvref_t<decltype(value)>>) return;
        const bool declared = std::ranges::any_of(
            ReferencesOf<Row>(), [&](const FieldReference& reference) { return reference.field == field; });
        if (!declared) undeclared.push_back(fmt::format("{}.{}", table, field));
    });
}

TEST(References, EveryFieldThatMayHoldANameSaysWhatItNames) {
    std::vector<std::string> undeclared;
#define HORDE_LIST_UNDECLARED(typeId, Name) ListUndeclared<Name##Data>(#Name, undeclared);
    HORDE_TABLES(HORDE_LIST_UNDECLARED)
#undef HORDE_LIST_UNDECLARED
    EXPECT_EQ(undeclared, std::vector<std::string>());
}

TEST_F(Publishing, AnIdOrANameThatNamesNothingIsRefusedWithItsCell) {
    const ContentSlip slips[] = {
        // A weapon unlocked at the first start that no row has is never offered.
        {[](const ContentCopy& copy) { copy.Edit("tables/InitConfig.tsv", "301031200]", "301031200,301039900]"); },
         "/tables/InitConfig.tsv row initSkills, column res: 301039900 names no row of "},
        // An entry that the first start does not read, as a misspelt one.
        {[](const ContentCopy& copy) { copy.Edit("tables/InitConfig.tsv", "initSkills\t", "initSkill\t"); },
         "/tables/InitConfig.tsv row initSkill: the game reads no entry initSkill, only \"coin\""},
        // The experience curve is read by place: a level missing from it shifts every level after it.
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/HeroBattleExpConfig.tsv", "120"); },
         "/tables/HeroBattleExpConfig.tsv row 121, column level: step 20 of curve 1 holds level 21, and level 20 is "
         "missing"},
        {[](const ContentCopy& copy) { copy.Edit("tables/HeroBattleExpConfig.tsv", "\n102\t1\t2\t", "\n102\t1\t1\t"); },
         "/tables/HeroBattleExpConfig.tsv row 102, column level: step 2 of curve 1 holds level 1, and level 1 comes "
         "again"},
        // A wave of a level that is not there.
        {[](const ContentCopy& copy) {
             copy.Edit("tables/LevelProcessConfig.tsv", "\n20100101\t201001\t", "\n20100101\t201099\t");
         },
         "/tables/LevelProcessConfig.tsv row 20100101, column level: 201099 names no row of "},
        // A sound that no row has, and a row whose sound is not there: both play nothing.
        {[](const ContentCopy& copy) { copy.Edit("tables/LevelConfig.tsv", "\t201\t", "\t999\t"); },
         "/tables/LevelConfig.tsv row 201001, column soundId: 999 names no row of "},
        {[](const ContentCopy& copy) { copy.Edit("tables/SoundConfig.tsv", "\n2\twin\t", "\n2\twn\t"); },
         "/tables/SoundConfig.tsv row 2, column soundName: \"wn\" names no sound in "},
        // A weapon's picture, which the offers and the home window show.
        {[](const ContentCopy& copy) {
             copy.Edit("tables/HeroSkillConfig.tsv", "WeaponIcons/pistol", "WeaponIcons/pistl");
         },
         "/tables/HeroSkillConfig.tsv row 301010100, column path: \"WeaponIcons/pistl\" names no picture in "},
        // A clip of the hero's, and the layer of the window templates that a window opens in.
        {[](const ContentCopy& copy) { copy.Edit("tables/HeroSkillAnimation.tsv", "\tidle_up\t", "\tidle_upp\t"); },
         "/tables/HeroSkillAnimation.tsv row 301010100, column idleUp: \"idle_upp\" names no clip of "},
        {[](const ContentCopy& copy) { copy.Edit("tables/UIConfig.tsv", "\tForeground\t", "\tForegrund\t"); },
         "/tables/UIConfig.tsv row UITopInfo, column root: \"Foregrund\" names no layer of template WindowLayers"},
    };
    ExpectEachRefused(slips);
}

size_t CountOf(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// The cause of a slip is told once, and what follows from it is not told as a cause of its own.
TEST_F(Publishing, ASlipIsToldOnceAndAsItsOwnCause) {
    struct Case {
        std::function<void(const ContentCopy&)> make;
        std::string_view told;
        std::string_view notTold;
    };
    const Case cases[] = {
        // The weapon and its super both read the bullet row.
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/BulletConfig.tsv", "301010100"); },
         "/tables/HeroSkillConfig.tsv row 301010100, column skillBulletId: 301010100 names no row of ", ""},
        // The boss group is there, but its wave is not.
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/LevelProcessConfig.tsv", "20100107"); },
         "/tables/LevelGroupConfig.tsv row 201001071, column rushId: 20100107 names no row of ", "monsterType 1"},
    };
    const std::string key = Ed25519::MakeKeyPair().privateKey;
    for (const Case& slip : cases) {
        const ContentCopy content;
        slip.make(content);
        const TemporaryFolder server;
        const std::string failure = FailureOf([&] { PublishPack(content.path(), "code", key, server.path); });
        EXPECT_EQ(CountOf(failure, slip.told), 1u) << failure;
        if (!slip.notTold.empty()) {
            EXPECT_EQ(CountOf(failure, slip.notTold), 0u) << failure;
        }
    }
}

}  // namespace
}  // namespace horde

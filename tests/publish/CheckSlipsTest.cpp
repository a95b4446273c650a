// Slips that only one part of the content check finds: without that part, the build lets each through or tells it
// otherwise.

#include "engine/core/Strings.h"
#include "publish/ContentSlips.h"

namespace horde {
namespace {

std::string Joined(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (const std::string& part : parts) text.append(part).push_back(separator);
    if (!text.empty()) text.pop_back();
    return text;
}

/// Sets the cell of the row `key` in the column of `field`.
void SetCell(const ContentCopy& copy, const char* file, std::string_view key, std::string_view field,
             std::string_view value) {
    const std::string text = ReadText(copy.path() / file);
    std::vector<std::string> lines;
    for (const std::string_view line : Split(text, "\n")) lines.emplace_back(line);
    ASSERT_FALSE(lines.empty()) << file;
    const std::vector<std::string_view> heads = Split(lines.front(), "\t");
    const auto head =
        std::ranges::find_if(heads, [&](std::string_view cell) { return cell.substr(cell.find('/') + 1) == field; });
    ASSERT_NE(head, heads.end()) << file << " has no column " << field;
    const auto row = std::ranges::find_if(
        lines, [&](const std::string& line) { return line.starts_with(fmt::format("{}\t", key)); });
    ASSERT_NE(row, lines.end()) << file << " has no row " << key;
    std::vector<std::string> cells;
    for (const std::string_view cell : Split(*row, "\t")) cells.emplace_back(cell);
    cells.at(head - heads.begin()) = value;
    *row = Joined(cells, '\t');
    ReplaceFile(copy.path() / file, Joined(lines, '\n'));
}

TEST_F(Publishing, EachPartOfTheCheckFindsWhatOnlyItLooksAt) {
    const ContentSlip slips[] = {
        // The words of an attribute that only the pistol's top level offers.
        {[](const ContentCopy& copy) {
             SetCell(copy, "tables/HeroSkillLevelConfig.tsv", "301010105", "parameter1", "12");
             copy.RemoveRow("tables/ParameterDescConfig.tsv", "12");
         },
         "/tables/HeroSkillLevelConfig.tsv row 301010105, column parameter1: 12 names no row of "},
        // And of a single attribute, the last slot that an offer may name.
        {[](const ContentCopy& copy) {
             SetCell(copy, "tables/HeroSkillLevelConfig.tsv", "301010103", "parameterOnly", "12");
             copy.RemoveRow("tables/ParameterDescConfig.tsv", "12");
         },
         "/tables/HeroSkillLevelConfig.tsv row 301010103, column parameterOnly: 12 names no row of "},
        // A piece of the skill slot that brings no skill still has its tile in the home window, which needs one.
        {[](const ContentCopy& copy) { SetCell(copy, "tables/EquipConfig.tsv", "5020101", "skillId", "0"); },
         "/tables/EquipConfig.tsv row 5020101, column skillId: 0 names no row of "},
        // A new player's first battle is a common one of the first chapter, even when its tab is another.
        {[](const ContentCopy& copy) {
             copy.CopyRow("tables/LevelChallenge.tsv", "301001", "201001");
             SetCell(copy, "tables/LevelConfig.tsv", "201001", "lvType", "1");
             SetCell(copy, "tables/LevelConfig.tsv", "201001", "levelupType", "9");
         },
         "/tables/LevelConfig.tsv row 201001, column levelupType: 9 names no rows of "},
        {[](const ContentCopy& copy) { SetCell(copy, "tables/LevelConfig.tsv", "401001", "levelupType", "9"); },
         "/tables/LevelConfig.tsv row 401001, column levelupType: 9 names no rows of "},
        // What the level flow leaves out of a battle.
        {[](const ContentCopy& copy) { SetCell(copy, "tables/LevelGroupConfig.tsv", "201001012", "boxnum", "[0]"); },
         "/tables/LevelGroupConfig.tsv row 201001012: boxnum and hpboxnum need two values each, and its battle leaves "
         "it out"},
        // A skill that makes none, before one that does: the group keeps the other, and this one is told.
        {[](const ContentCopy& copy) {
             copy.Edit("Resources/MonsterSkill/monsterSkill.json",
                       "\"Advance and fire\",\"isGroup\":true,\"timeAxis\":5.0,\"skillList\":[{\"id\":3020101",
                       "\"Advance and fire\",\"isGroup\":true,\"timeAxis\":5.0,\"skillList\":[{\"id\":3020199");
         },
         "/Resources/MonsterSkill/monsterSkill.json: monster 1004, skillGroups.0.skillList.0.id: 3020199 makes no "
         "skill"},
        {[](const ContentCopy& copy) { copy.Edit("tables/QualitySkillConfig.tsv", "Notes/notes", "Notes/name"); },
         "/tables/QualitySkillConfig.tsv, line 1, column name: an earlier column names this field too"},
        // The ring that the radiation skill keeps around the hero.
        {[](const ContentCopy& copy) { copy.RemoveRow("tables/EquipBullet.tsv", "3050303"); },
         "/tables/EquipSkillConfig.tsv row 6003, column effect: "},
    };
    ExpectEachRefused(slips);
}

}  // namespace
}  // namespace horde

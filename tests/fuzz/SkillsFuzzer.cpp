// The first byte picks one of the two skill files' forms, and the rest is its text.
#include "Fuzz.h"
#include "data/skills/SkillGroupData.h"

namespace horde::fuzz {
namespace {

// Seeds puts one of these before each text, and Read takes it off again. An input with any other
// first byte is passed over.
constexpr char monstersFile = 'm';
constexpr char groupsFile = 'g';

// An input for which `parse` gives nothing ends here quietly. Once a list is accepted, the text
// written from it has to parse too.
void ReadWith(const auto& parse, std::string_view input) {
    if (const auto list = parse(input)) {
        CheckRoundTrip(SkillFileText(*list), [&](std::string_view text) { return SkillFileText(*parse(text)); });
    }
}

}  // namespace

std::vector<std::string> Seeds(const Path& content) {
    std::vector<std::string> seeds;
    const auto monsters = ParseMonsterSkills(ReadText(content / "Resources/MonsterSkill/monsterSkill.json"));
    for (const auto& monster : *monsters) {
        // One monster to a seed keeps the inputs small; its groups, if it has any, make a second
        // seed.
        seeds.push_back(monstersFile + SkillFileText(SharedList<MonsterSkillData>{monster}));
        if (monster->skillGroups) seeds.push_back(groupsFile + SkillFileText(*monster->skillGroups));
    }
    return seeds;
}

void Read(std::string_view input) {
    if (input.starts_with(monstersFile)) ReadWith(ParseMonsterSkills, input.substr(1));
    if (input.starts_with(groupsFile)) ReadWith(ParseSkillGroups, input.substr(1));
}

}  // namespace horde::fuzz

#include "data/skills/Barrage.h"
#include "data/skills/SkillGroupData.h"
#include "engine/core/Error.h"
#include "publish/check/Check.h"

namespace horde {
namespace {

/// As the configuration facade reads it at every start.
void CheckCurtains(const Path& content, Problems& problems) {
    const Path file = content / "text/Barrage.txt";
    const std::optional<std::string> text = ReadTextIfExists(file);
    if (!text) return problems.push_back(fmt::format("{} is missing: the game cannot start without it", file.string()));
    try {
        ParseBarrages(*text);
    } catch (const Error& error) {
        problems.push_back(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// As the game reads the monsters' groups and the editor its base groups. A missing file holds no records.
template <class Parse>
void CheckSkillFile(const Path& file, Parse parse, Problems& problems) {
    try {
        parse(ReadTextIfExists(file).value_or(""));
    } catch (const Error& error) {
        problems.push_back(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

void CheckMonsters(const Path& content, Problems& problems) {
    CheckCurtains(content, problems);
    const Path skills = content / "Resources/MonsterSkill";
    CheckSkillFile(skills / "monsterSkill.json", ParseMonsterSkills, problems);
    CheckSkillFile(skills / "skillGroup.json", ParseSkillGroups, problems);
}

}  // namespace horde

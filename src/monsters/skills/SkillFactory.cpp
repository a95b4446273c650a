/*
 * Maps each skill kind to its creator; static initialisers fill the table, and groups read it when
 * they load their skills.
 */
#include "monsters/skills/SkillFactory.h"

#include <map>

namespace horde {
namespace {

auto& Creators() {
    // Built on first use, so it exists whichever source file registers first.
    static std::map<ESkillType, EnemySkillCreator> creators;
    return creators;
}

}  // namespace

bool RegisterEnemySkill(ESkillType kind, EnemySkillCreator create) {
    return Creators().emplace(kind, create).second;
}

std::unique_ptr<EnemySkill> CreateEnemySkill(ESkillType kind, SkillGroup& group) {
    const auto found = Creators().find(kind);
    return found == Creators().end() ? nullptr : found->second(group);
}

}  // namespace horde

/// Makes the monsters' skills by kind. Each skill registers itself in its source file:
///     HORDE_ENEMY_SKILL(ESkillType::NormalMove, NormalMoveSkill);
/// A skill that needs its group takes it in its constructor.
#pragma once

#include "data/skills/SkillGroupData.h"
#include "monsters/skills/SkillGroup.h"

#define HORDE_ENEMY_SKILL(kind, Class) \
    static const bool registered##Class = ::horde::RegisterEnemySkill(kind, &::horde::MakeEnemySkill<Class>)

namespace horde {

using EnemySkillCreator = std::unique_ptr<EnemySkill> (*)(SkillGroup& group);

template <class T>
std::unique_ptr<EnemySkill> MakeEnemySkill([[maybe_unused]] SkillGroup& group) {
    if constexpr (std::is_default_constructible_v<T>) {
        return std::make_unique<T>();
    } else {
        return std::make_unique<T>(group);
    }
}

bool RegisterEnemySkill(ESkillType kind, EnemySkillCreator create);

/// Null for an unknown kind.
std::unique_ptr<EnemySkill> CreateEnemySkill(ESkillType kind, SkillGroup& group);

}  // namespace horde

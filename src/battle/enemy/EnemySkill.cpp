/*
 * Resolves a skill's master to a monster, or fails with the skill's id.
 */
#include "battle/enemy/EnemySkill.h"

#include "battle/entity/Entity.h"

namespace horde {

Enemy& EnemySkill::Monster() const {
    Enemy* monster = master ? master->AsEnemy() : nullptr;
    if (!monster) Fail("skill {} is attached to no monster", skillId);
    return *monster;
}

}  // namespace horde

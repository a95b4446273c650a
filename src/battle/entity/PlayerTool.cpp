/*
 * Deals a projectile's damage once to each monster during one use. The ignore list does this:
 * OnTrigger looks there before the hit and adds the id after it, and InitProp empties it for the
 * next use. Every touch ends in TriggerCollision, even one that dealt nothing.
 */
#include "battle/entity/PlayerTool.h"

#include <algorithm>

#include "battle/GameContext.h"
#include "battle/enemy/Enemy.h"
#include "battle/entity/EntityManager.h"
#include "battle/hero/Player.h"
#include "data/records/LevelData.h"

namespace horde {

void PlayerTool::InitProp(const SetupArgs& /*o*/) {
    ignoreHitList.clear();
    _data = &Saved<LevelData>();
    LiveTime = 0;
    _defense = 0;
}

void PlayerTool::OnTrigger(Entity& other) {
    if (Enemy* monster = other.AsEnemy(); monster && !HasHit(other.EntityId)) {
        const int64_t damage = ToInt64(Util::FullAttack(Attack(), bonuses, *monster, attackRatio, ExAttack()));
        const int64_t dealt = monster->Hit(damage, baseAttack, extraCriticalHitRate, CanStrike(), Damage::Normal);
        monster->HitByBullet(*this);
        // Noted before HandleHit, so a touch of the same monster that comes from there deals no
        // second hit.
        AddIgnoreHitList(other.EntityId);
        HandleHit(*monster, dealt);
    }
    TriggerCollision(other);
}

bool PlayerTool::HasHit(int id) const {
    return std::ranges::find(ignoreHitList, id) != ignoreHitList.end();
}

bool PlayerTool::AddIgnoreHitList(int id) {
    if (HasHit(id)) return false;
    ignoreHitList.push_back(id);
    return true;
}

float PlayerTool::ExLifeTime() const {
    return GameContext::Entity().Hero().ExBulletLifeTime();
}

}  // namespace horde

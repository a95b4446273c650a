/*
 * Picks directions for shots spread round a circle, and target points for shots that follow a
 * leading one. The target points suit Bullet::Shoot, which needs only their direction from the
 * shot.
 */
#include "weapons/BurstAim.h"

#include <algorithm>

#include "data/AutoGenerate/WeaponRows.h"
#include "engine/core/Random.h"
#include "weapons/Bullet.h"

namespace horde {

float RingAngle(int index, int count) {
    // Place 3 of 8 is at 135 degrees.
    return static_cast<float>(index) * 360 / static_cast<float>(std::max(count, 1));
}

Vector3 Heading(float angle) {
    // Angles over 180 become the equal negative turn: 270 is -90.
    return Rotated(Vector3(0, 1, 0), angle > 180 ? angle - 360 : angle);
}

Vector3 RandomHeadingInSector(int index, int count) {
    return Heading(Random::Range(RingAngle(index, count), RingAngle(index + 1, count)));
}

Vector3 LeadAim(const Bullet& shot) {
    const float range = shot.AttackRange();
    return shot.cfg->findCloest ? shot.GetCloestAttackPos(range) : shot.GetAttackRangeEntityPos(range);
}

Vector3 LeadOrScatterAim(const Bullet& shot) {
    // attackCnt counts down and has already dropped for this shot: the first of 5 sees 4.
    const bool bFirst = shot.skill->attackCnt + 1 == shot.skill->MaxAttackCnt;
    return bFirst ? LeadAim(shot) : shot.Position() + Entity::RandomShootDir();
}

Vector3 LeadOrConeAim(const Bullet& shot, Vector3& attackDir, float halfAngle) {
    // A zero attackDir marks the first shot, so the caller has to clear it before each burst.
    if (attackDir != Vector3()) return shot.Position() + Rotated(attackDir, Random::Range(-halfAngle, halfAngle));
    const Vector3 target = shot.GetCloestAttackPos(shot.AttackRange());
    attackDir = Normalized(target - shot.Position());
    return target;
}

}  // namespace horde

#include "weapons/SharedAimSkill.h"

#include "engine/core/Random.h"
#include "weapons/Bullet.h"

namespace horde {

void SharedAimSkill::Init() {
    PlayerSkill::Init();
    attackDir = {};
}

void SharedAimSkill::OneAttackComplete() {
    PlayerSkill::OneAttackComplete();
    attackDir = {};
}

Vector3 TargetInBurst(const Bullet& shot, Vector3& attackDir, float halfAngle) {
    if (attackDir != Vector3()) return shot.Position() + Rotated(attackDir, Random::Range(-halfAngle, halfAngle));
    const Vector3 target = shot.GetCloestAttackPos(shot.AttackRange());
    attackDir = Normalized(target - shot.Position());
    return target;
}

}  // namespace horde

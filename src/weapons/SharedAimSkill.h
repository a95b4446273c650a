/// The base of the weapons whose first shot of a burst goes at the nearest monster, while the others scatter round it.
#pragma once

#include "weapons/PlayerSkill.h"

namespace horde {

class Bullet;

class SharedAimSkill : public PlayerSkill {
public:
    void Init() override;
    void OneAttackComplete() override;

protected:
    Vector3 attackDir;  // the aim of this burst; zero until its first shot
};

/// Where a shot of such a burst is to fly. The first one fills `attackDir`; a later one strays from it by at most
/// `halfAngle` degrees.
Vector3 TargetInBurst(const Bullet& shot, Vector3& attackDir, float halfAngle);

}  // namespace horde

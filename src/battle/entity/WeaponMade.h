/// What a projectile or a damage area knows of the weapon that made it. It keeps that weapon alive, so it may go on
/// reading it after the hero has dropped it.
#pragma once

#include <memory>

#include "battle/entity/SetupArgs.h"

namespace horde {

struct BulletConfigData;

class WeaponMade {
public:
    // The weapon's values as they are now.
    float Magnification() const;
    float AttackRange() const;
    float FlySpeed() const;
    float FlyTime() const;
    float ExplosionRange() const;

    const BulletConfigData* cfg = nullptr;
    const BulletConfigData* commonCfg = nullptr;  // of the base weapon, for a super weapon
    int commonSkillID = 0;                        // the base weapon, on which damage is booked
    bool bSuper = false;
    std::shared_ptr<PlayerSkill> skill;

protected:
    /// From {bullet row id, weapon id, weapon}. A missing bullet row stays null.
    void TakeWeapon(const SetupArgs& o);
    /// The picture's angle about x.
    float Slant() const;
    /// With a slanted row, stretches `offset` upward so that it looks as long on the screen in any direction.
    Vector3 Stretched(Vector3 offset) const;

private:
    const PlayerSkill& Weapon() const;
};

}  // namespace horde
